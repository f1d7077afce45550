// Evaluation of term trees: the value of a subtree for given variable
// values, with every case where school mathematics has no value (division
// by zero, roots and logarithms of negative numbers, 0^0, poles, the domains
// of the inverse functions) reported as an error number instead of an
// infinity or not-a-number.
//
// Overflow is detected portably: every intermediate result is tested with
// std::isfinite (the operands are always finite, so a non-finite result can
// only come from an overflow, an invalid operation or a division by zero).

#include "core/termclss.h"

#include "core/baseClss.h"
#include "core/termclss_intern.h"
#include "core/toleranz.h"
#include "platform/numbertext.h"
#include "platform/services.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <typeinfo>

namespace {

constexpr long double exakt = 1e-100L;
constexpr long double int64Min = -9223372036854775808.0L;
constexpr long double int64Max = 9223372036854775807.0L;
constexpr long double int32Max = 2147483647.0L;
// points per block of treeValues
constexpr std::size_t blockGroesse = 256;

// base^n for an integral n (|n| <= 2^31 - 1) by repeated squaring; a negative
// n gives the reciprocal of base^|n|.
long double ganzzahligePotenz(long double basis, long double n)
{
    auto rest = static_cast<std::uint64_t>(std::fabs(n));
    long double ergebnis = 1.0L;
    long double faktor = basis;
    while (rest != 0) {
        if ((rest & 1u) != 0)
            ergebnis *= faktor;
        rest >>= 1;
        if (rest != 0)
            faktor *= faktor;
    }
    return n < 0 ? 1.0L / ergebnis : ergebnis;
}


// basis^exponent by the rules of the program; fehler receives the error
// number (0: none).
long double potenzWert(long double basis, long double exponent, int& fehler)
{
    if (exponent < int64Min || exponent > int64Max) {
        fehler = 50;
        return 0;
    }
    const bool ganzzahlig = exponent == std::trunc(exponent);
    if ((!ganzzahlig || exponent > int32Max) && basis < 0) {
        fehler = 13;
        return 0;
    }
    if (std::fabs(basis) <= exakt) {
        if (exponent < 0) {
            fehler = 6;
            return 0;
        }
        if (std::fabs(exponent) <= exakt) {
            fehler = 8;
            return 0;
        }
        return 0;
    }
    if (std::fabs(basis - 1) <= exakt)
        return 1;
    if (std::fabs(basis + 1) <= exakt) {
        const std::int32_t n = rundeInteger(exponent);
        if (std::fabs(exponent - static_cast<long double>(n)) <= exakt)
            return (n % 2 != 0) ? -1 : 1;
    }
    long double ergebnis = 0;
    if (ganzzahlig && std::fabs(exponent) <= int32Max)
        ergebnis = ganzzahligePotenz(basis, exponent);
    else
        ergebnis = termintern::powPositivExt(basis, exponent);
    if (!std::isfinite(ergebnis)) {
        const long double betrag = std::fabs(basis);
        if ((betrag < 1 && exponent > 0) || (betrag > 1 && exponent < 0))
            return 0;
        fehler = 12;
        return 0;
    }
    return ergebnis;
}

// The function art at wert; fehler receives the error number of a domain
// violation (0: none).
long double funktionsWert(TKindOfFunction art, long double wert, int& fehler)
{
    using F = TKindOfFunction;
    using namespace termintern;
    auto fehlerWert = [&fehler](int nummer) {
        fehler = nummer;
        return 0.0L;
    };
    auto endlich = [&fehlerWert](long double v, int nummer) {
        return std::isfinite(v) ? v : fehlerWert(nummer);
    };
    // tan and cot have their poles where 2*wert/pi is an odd or even integer.
    auto polTest = [wert](bool ungerade) {
        const long double c = 2 * wert / piZahl;
        const std::int32_t n = rundeInteger(c);
        return c == static_cast<long double>(n) && ((n % 2 != 0) == ungerade);
    };

    switch (art) {
    case F::abs:
        return std::fabs(wert);
    case F::signum:
        if (toleranz::istNull(wert))
            return 0;
        return wert < 0 ? -1 : 1;
    case F::sinus:
        return sinExt(wert);
    case F::cosinus:
        return cosExt(wert);
    case F::tangens:
        if (polTest(true))
            return fehlerWert(20);
        return endlich(tanExt(wert), 11);
    case F::cotangens:
        if (polTest(false))
            return fehlerWert(21);
        return endlich(1.0L / tanExt(wert), 11);
    case F::arccosinus:
        if (std::fabs(wert) > 1)
            return fehlerWert(23);
        return std::acos(wert);
    case F::arcsinus:
        if (std::fabs(wert) > 1)
            return fehlerWert(22);
        return std::asin(wert);
    case F::arctangens:
        return atanExt(wert);
    case F::arccotangens:
        if (toleranz::istNull(wert))
            return piZahl / 2;
        return atanExt(1.0L / wert);
    case F::sinush:
        return endlich(std::sinh(wert), 50);
    case F::cosinush:
        return endlich(std::cosh(wert), 50);
    case F::tangensh:
        return std::tanh(wert);
    case F::cotangensh:
        if (toleranz::istNull(wert))
            return fehlerWert(31);
        return endlich(1.0L / std::tanh(wert), 50);
    case F::arsinush:
        return endlich(std::asinh(wert), 50);
    case F::arcosinush:
        if (wert < 1)
            return fehlerWert(32);
        return endlich(std::acosh(wert), 50);
    case F::artangensh:
        if (std::fabs(wert) >= 1)
            return fehlerWert(33);
        return std::atanh(wert);
    case F::arcotangensh:
        if (std::fabs(wert) <= 1)
            return fehlerWert(34);
        return std::atanh(1.0L / wert);
    case F::ln:
        if (wert <= 0)
            return fehlerWert(9);
        return lnExt(wert);
    case F::sqrt:
        if (wert < 0)
            return fehlerWert(7);
        return std::sqrt(wert);
    case F::secans:
    case F::cosecans:
    case F::arcsecans:
    case F::arccosecans:
    case F::secansh:
    case F::cosecansh:
    case F::arsecansh:
    case F::arcosecansh:
    case F::lg2:
    case F::lg10:
    case F::sqrt3:
    case F::keine:
        // Rewritten by build; never in a built tree.
        return 0;
    }
    return 0;
}


// potenzWert for a whole exponent n >= 1: a base within 1e-100 of 0 gives
// 0, else the product (the bases 1 and -1 come out exact).
inline long double ganzePotenzWert(long double basis, std::int32_t n, int& fehler)
{
    if (std::fabs(basis) <= exakt)
        return 0;
    long double ergebnis = basis;
    for (std::int32_t i = 1; i < n; ++i)
        ergebnis *= basis;
    if (!std::isfinite(ergebnis)) {
        fehler = 12;
        return 0;
    }
    return ergebnis;
}

// l + r, l - r (0 for values equal within the tolerance) or l * r; an
// overflow is error 12.
inline long double verknuepfung(termintern::TAuswertungsKnoten::Op op, long double l, long double r,
                                int& fehler)
{
    using Op = termintern::TAuswertungsKnoten::Op;
    long double ergebnis;
    if (op == Op::plus) {
        ergebnis = l + r;
    } else if (op == Op::mal) {
        ergebnis = l * r;
    } else {
        if (toleranz::gleich(l, r))
            return 0;
        ergebnis = l - r;
    }
    if (!std::isfinite(ergebnis)) {
        fehler = 12;
        return 0;
    }
    return ergebnis;
}

// l / r for |r| > 1e-16; an overflow is error 6.
inline long double quotient(long double l, long double r, int& fehler)
{
    const long double ergebnis = l / r;
    if (!std::isfinite(ergebnis)) {
        fehler = 6;
        return 0;
    }
    return ergebnis;
}

// aus[i] := f(aus[i], r[i] or c, fehler[i]) for every point without an error.
template <class F>
inline void punktweise(long double* aus, const long double* r, long double c, int* fehler,
                       std::size_t anzahl, F f)
{
    if (r != nullptr) {
        for (std::size_t i = 0; i < anzahl; ++i)
            if (fehler[i] == 0)
                aus[i] = f(aus[i], r[i], fehler[i]);
    } else {
        for (std::size_t i = 0; i < anzahl; ++i)
            if (fehler[i] == 0)
                aus[i] = f(aus[i], c, fehler[i]);
    }
}

// aus[i] := f(aus[i]) for every point without an error (f has no errors).
template <class F>
inline void einstellig(long double* aus, const int* fehler, std::size_t anzahl, F f)
{
    for (std::size_t i = 0; i < anzahl; ++i)
        if (fehler[i] == 0)
            aus[i] = f(aus[i]);
}

} // namespace

long double TTermTree::compute(const TBinTreeNode* b, TKindOfCompute kindOfCompute, long double x,
                               long double y)
{
    resetError();
    if (cancel)
        return 0;
    computeArt_ = kindOfCompute;
    computeX_ = x;
    computeY_ = y;
    if (!programmPasst(b)) {
        programmUebersetzen(b);
        if (termTreeError.number != 0)
            return 0;
    }
    long double v = knotenWert(programm_->knoten.front());
    if (termTreeError.number == 0 && !cancel && toleranz::istNull(v))
        v = 0;
    return v;
}

long double TTermTree::treeValue()
{
    return treeValue(root);
}

long double TTermTree::treeValue(const TBinTreeNode* b)
{
    if (b != nullptr && knotenText(b) == "=") {
        resetError();
        setzeFehler(10, 0);
        return 0;
    }
    return compute(b, TKindOfCompute::other, 0, 0);
}

long double TTermTree::treeValue(const TBinTreeNode* b, long double x)
{
    if (b != nullptr && knotenText(b) == "=") {
        resetError();
        setzeFehler(10, 0);
        return 0;
    }
    return compute(b, TKindOfCompute::one, x, 0);
}

long double TTermTree::treeValue(long double x)
{
    return treeValue(root, x);
}

long double TTermTree::treeValue(long double x, long double y)
{
    if (root != nullptr && knotenText(root) == "=") {
        resetError();
        setzeFehler(10, 0);
        return 0;
    }
    return compute(root, TKindOfCompute::two, x, y);
}

long double TTermTree::variablenWert(char letter)
{
    switch (computeArt_) {
    case TKindOfCompute::one:
        return computeX_;
    case TKindOfCompute::two:
        return letter == programm_->xBuchstabe ? computeX_ : computeY_;
    case TKindOfCompute::other:
        break;
    }
    TVarSetRecordEintrag& eintrag = varSetRecord[letter];
    if (eintrag.initialisiert)
        return eintrag.wert;
    long double wert = 0;
    if (!variablenWertErfragen(letter, wert))
        return 0;
    eintrag.initialisiert = true;
    eintrag.wert = wert;
    return wert;
}

bool TTermTree::variablenWertErfragen(char letter, long double& wert)
{
    for (;;) {
        std::string antwort;
        if (!dienste().eingabe("Variablenwert festlegen",
                               std::string("Reelle Zahl für die Variable ") + letter +
                                   " oder Term ohne Variablen eingeben",
                               antwort)) {
            cancel = true;
            return false;
        }
        if (zahlAusText(antwort, wert))
            return true;
        TTermTree hilfsBaum(antwort);
        hilfsBaum.build();
        if (hilfsBaum.noError() && hilfsBaum.varCount() == 0) {
            const long double w = hilfsBaum.treeValue();
            if (hilfsBaum.noError()) {
                wert = w;
                return true;
            }
        }
        meldung("Reelle Zahl (z.B.: 5,2) oder zulässigen Term ohne Variablen (Konstanten können "
                "verwendet werden) eingeben");
    }
}

bool TTermTree::programmPasst(const TBinTreeNode* b) const
{
    const termintern::TAuswertungsProgramm* p = programm_.get();
    if (p == nullptr || !p->gueltig || p->wurzel != b)
        return false;
    for (const auto& pruefung : p->pruefungen) {
        const TBinTreeNode* k = pruefung.knoten;
        if (k->left != pruefung.links || k->right != pruefung.rechts)
            return false;
        const TBase* v = k->getElem();
        if (v == nullptr || typeid(*v) != typeid(TString))
            return false;
        const std::string& text = static_cast<const TString*>(v)->getValue();
        const std::size_t laenge = text.size();
        if (laenge != pruefung.text.size())
            return false;
        const char* a = text.data();
        const char* b2 = pruefung.text.data();
        for (std::size_t i = 0; i < laenge; ++i)
            if (a[i] != b2[i])
                return false;
    }
    return true;
}

void TTermTree::programmUebersetzen(const TBinTreeNode* b)
{
    if (!programm_)
        programm_ = std::make_unique<termintern::TAuswertungsProgramm>();
    termintern::TAuswertungsProgramm& p = *programm_;
    p.wurzel = b;
    p.gueltig = false;
    p.pruefungen.clear();
    p.knoten.clear();
    p.buchstaben.clear();
    uebersetzen(b, 0);
    if (termTreeError.number != 0)
        return;
    // The letter x takes x and every other letter y; without an x, a y keeps
    // y and the alphabetically first other letter takes x.
    p.xBuchstabe = 0;
    for (char c = 'a'; c <= 'z' && p.xBuchstabe != 'x'; ++c)
        if (p.buchstaben.contains(c) && (c == 'x' || (c != 'y' && p.xBuchstabe == 0)))
            p.xBuchstabe = c;
    p.gueltig = true;
}

std::int32_t TTermTree::uebersetzen(const TBinTreeNode* b, int tiefe)
{
    using Op = termintern::TAuswertungsKnoten::Op;
    termintern::TAuswertungsProgramm& p = *programm_;
    const auto index = static_cast<std::int32_t>(p.knoten.size());
    p.knoten.emplace_back();
    if (termTreeError.number != 0 || b == nullptr)
        return index;
    if (tiefe > termintern::maxWalkTiefe) {
        setzeFehler(termintern::fehlerZuTief, 0);
        return index;
    }
    const std::string& text = knotenText(b);
    p.pruefungen.push_back({b, b->left, b->right, text});
    // p.knoten may grow below: the new node is written through its index.
    auto knoten = [&p, index]() -> termintern::TAuswertungsKnoten& {
        return p.knoten[static_cast<std::size_t>(index)];
    };
    const TKindOfToken art = termintern::artDesTextes(text);
    switch (art) {
    case TKindOfToken::ganzeZahl: {
        std::int32_t z = 0;
        if (!termintern::ganzzahl32(text, z))
            setzeFehler(50, 0);
        knoten().zahl = z;
        return index;
    }
    case TKindOfToken::kommaZahl:
    case TKindOfToken::konstante:
        knoten().zahl = nodeToFloat(b);
        return index;
    case TKindOfToken::variable:
        p.buchstaben.include(text[0]);
        knoten().op = Op::variable;
        knoten().buchstabe = text[0];
        return index;
    case TKindOfToken::plus:
    case TKindOfToken::minus:
    case TKindOfToken::mal:
    case TKindOfToken::hoch: {
        const std::int32_t links = uebersetzen(b->left, tiefe + 1);
        knoten().links = links;
        std::int32_t n = 0;
        const TBinTreeNode* r = b->right;
        if (art == TKindOfToken::hoch && r != nullptr && r->left == nullptr && r->right == nullptr &&
            termintern::ganzzahl32(knotenText(r), n) && n >= 1 && n <= 64) {
            // a whole exponent (x^2, x^3): multiplied out directly
            p.pruefungen.push_back({r, nullptr, nullptr, knotenText(r)});
            knoten().op = Op::hochGanz;
            knoten().ganz = n;
            return index;
        }
        const std::int32_t rechts = uebersetzen(r, tiefe + 1);
        knoten().rechts = rechts;
        knoten().op = art == TKindOfToken::plus    ? Op::plus
                      : art == TKindOfToken::minus ? Op::minus
                      : art == TKindOfToken::mal   ? Op::mal
                                                   : Op::hoch;
        return index;
    }
    case TKindOfToken::geteilt: {
        const std::int32_t links = uebersetzen(b->left, tiefe + 1);
        const std::int32_t rechts = uebersetzen(b->right, tiefe + 1);
        knoten().links = links;
        knoten().rechts = rechts;
        knoten().op = Op::geteilt;
        return index;
    }
    case TKindOfToken::klammerauf: {
        const std::int32_t rechts = uebersetzen(b->right, tiefe + 1);
        knoten().rechts = rechts;
        knoten().op = Op::funktion;
        knoten().funktion = kindOfFunction(b->left);
        return index;
    }
    default:
        // A relation reached through compute, or a lone function name, has
        // no value of its own (the value 0 of a new node).
        return index;
    }
}

long double TTermTree::knotenWert(const termintern::TAuswertungsKnoten& k)
{
    using Op = termintern::TAuswertungsKnoten::Op;
    const termintern::TAuswertungsKnoten* alle = programm_->knoten.data();
    auto gestoppt = [this] { return cancel || termTreeError.number != 0; };
    switch (k.op) {
    case Op::zahl:
        return k.zahl;
    case Op::variable:
        return computeArt_ == TKindOfCompute::one ? computeX_ : variablenWert(k.buchstabe);
    case Op::plus:
    case Op::minus:
    case Op::mal:
    case Op::hoch: {
        const long double l = knotenWert(alle[k.links]);
        if (gestoppt())
            return 0;
        const long double r = knotenWert(alle[k.rechts]);
        if (gestoppt())
            return 0;
        if (k.op == Op::hoch)
            return potenzBerechnen(l, r);
        int fehler = 0;
        const long double ergebnis = verknuepfung(k.op, l, r, fehler);
        if (fehler != 0)
            setzeFehler(fehler, 0);
        return ergebnis;
    }
    case Op::hochGanz: {
        const long double basis = knotenWert(alle[k.links]);
        if (gestoppt())
            return 0;
        int fehler = 0;
        const long double ergebnis = ganzePotenzWert(basis, k.ganz, fehler);
        if (fehler != 0)
            setzeFehler(fehler, 0);
        return ergebnis;
    }
    case Op::geteilt: {
        const long double r = knotenWert(alle[k.rechts]);
        if (gestoppt())
            return 0;
        if (toleranz::istNull(r)) {
            setzeFehler(6, 0);
            return 0;
        }
        const long double l = knotenWert(alle[k.links]);
        if (gestoppt())
            return 0;
        int fehler = 0;
        const long double ergebnis = quotient(l, r, fehler);
        if (fehler != 0)
            setzeFehler(fehler, 0);
        return ergebnis;
    }
    case Op::funktion: {
        const long double a = knotenWert(alle[k.rechts]);
        if (gestoppt())
            return 0;
        return funktionswert(k.funktion, a);
    }
    }
    return 0;
}


void TTermTree::treeValues(std::span<const long double> xs, std::span<long double> werte,
                           std::span<int> fehler)
{
    const std::size_t anzahl = std::min({xs.size(), werte.size(), fehler.size()});
    resetError();
    if (cancel) {
        std::fill_n(werte.begin(), anzahl, 0.0L);
        std::fill_n(fehler.begin(), anzahl, -1);
        return;
    }
    if (root != nullptr && knotenText(root) == "=")
        setzeFehler(10, 0);
    else if (!programmPasst(root))
        programmUebersetzen(root);
    if (termTreeError.number != 0) {
        std::fill_n(werte.begin(), anzahl, 0.0L);
        std::fill_n(fehler.begin(), anzahl, termTreeError.number);
        return;
    }
    computeArt_ = TKindOfCompute::one;
    for (std::size_t start = 0; start < anzahl; start += blockGroesse) {
        const std::size_t m = std::min(blockGroesse, anzahl - start);
        long double* w = werte.data() + start;
        int* f = fehler.data() + start;
        std::fill_n(f, m, 0);
        blockWert(programm_->knoten.front(), xs.data() + start, w, f, m, 0);
        for (std::size_t i = 0; i < m; ++i)
            if (f[i] != 0 || toleranz::istNull(w[i]))
                w[i] = 0;
    }
}

// The values of node k at the points x[0..anzahl) into aus; the first error
// of each point (in the order of the recursive rules) goes to fehler, and a
// point with an error keeps it (its later values are meaningless).
void TTermTree::blockWert(const termintern::TAuswertungsKnoten& k, const long double* x,
                          long double* aus, int* fehler, std::size_t anzahl, std::size_t stufe)
{
    using Op = termintern::TAuswertungsKnoten::Op;
    termintern::TAuswertungsProgramm& p = *programm_;
    const termintern::TAuswertungsKnoten* alle = p.knoten.data();
    // a second operand: a constant, the points themselves, or a working block
    auto operand = [&](const termintern::TAuswertungsKnoten& o, long double& konstante) -> const long double* {
        if (o.op == Op::zahl) {
            konstante = o.zahl;
            return nullptr;
        }
        if (o.op == Op::variable)
            return x;
        if (p.puffer.size() <= stufe)
            p.puffer.resize(stufe + 1);
        p.puffer[stufe].resize(blockGroesse);
        long double* block = p.puffer[stufe].data();
        blockWert(o, x, block, fehler, anzahl, stufe + 1);
        return block;
    };
    switch (k.op) {
    case Op::zahl:
        std::fill_n(aus, anzahl, k.zahl);
        return;
    case Op::variable:
        std::copy_n(x, anzahl, aus);
        return;
    case Op::plus:
    case Op::minus:
    case Op::mal:
    case Op::hoch: {
        blockWert(alle[k.links], x, aus, fehler, anzahl, stufe);
        long double c = 0;
        const long double* r = operand(alle[k.rechts], c);
        switch (k.op) {
        case Op::plus:
            punktweise(aus, r, c, fehler, anzahl, [](long double a, long double b, int& f) {
                return verknuepfung(Op::plus, a, b, f);
            });
            break;
        case Op::minus:
            punktweise(aus, r, c, fehler, anzahl, [](long double a, long double b, int& f) {
                return verknuepfung(Op::minus, a, b, f);
            });
            break;
        case Op::mal:
            punktweise(aus, r, c, fehler, anzahl, [](long double a, long double b, int& f) {
                return verknuepfung(Op::mal, a, b, f);
            });
            break;
        default:
            punktweise(aus, r, c, fehler, anzahl, potenzWert);
            break;
        }
        return;
    }
    case Op::hochGanz:
        blockWert(alle[k.links], x, aus, fehler, anzahl, stufe);
        for (std::size_t i = 0; i < anzahl; ++i)
            if (fehler[i] == 0)
                aus[i] = ganzePotenzWert(aus[i], k.ganz, fehler[i]);
        return;
    case Op::geteilt: {
        // the denominator first
        long double c = 0;
        const long double* r = operand(alle[k.rechts], c);
        for (std::size_t i = 0; i < anzahl; ++i)
            if (fehler[i] == 0 && toleranz::istNull(r != nullptr ? r[i] : c))
                fehler[i] = 6;
        blockWert(alle[k.links], x, aus, fehler, anzahl, stufe + 1);
        for (std::size_t i = 0; i < anzahl; ++i)
            if (fehler[i] == 0)
                aus[i] = quotient(aus[i], r != nullptr ? r[i] : c, fehler[i]);
        return;
    }
    case Op::funktion:
        blockWert(alle[k.rechts], x, aus, fehler, anzahl, stufe);
        // the frequent functions without a domain test in tight loops
        switch (k.funktion) {
        case TKindOfFunction::sinus:
            einstellig(aus, fehler, anzahl, [](long double a) { return termintern::sinExt(a); });
            return;
        case TKindOfFunction::cosinus:
            einstellig(aus, fehler, anzahl, [](long double a) { return termintern::cosExt(a); });
            return;
        case TKindOfFunction::abs:
            einstellig(aus, fehler, anzahl, [](long double a) { return std::fabs(a); });
            return;
        case TKindOfFunction::arctangens:
            einstellig(aus, fehler, anzahl, [](long double a) { return termintern::atanExt(a); });
            return;
        case TKindOfFunction::ln:
            for (std::size_t i = 0; i < anzahl; ++i) {
                if (fehler[i] == 0) {
                    if (aus[i] <= 0)
                        fehler[i] = 9;
                    else
                        aus[i] = termintern::lnExt(aus[i]);
                }
            }
            return;
        case TKindOfFunction::sqrt:
            for (std::size_t i = 0; i < anzahl; ++i) {
                if (fehler[i] == 0) {
                    if (aus[i] < 0)
                        fehler[i] = 7;
                    else
                        aus[i] = std::sqrt(aus[i]);
                }
            }
            return;
        default:
            break;
        }
        for (std::size_t i = 0; i < anzahl; ++i)
            if (fehler[i] == 0)
                aus[i] = funktionsWert(k.funktion, aus[i], fehler[i]);
        return;
    }
}

long double TTermTree::computeFunction(const TBinTreeNode* b, long double wert)
{
    return funktionswert(kindOfFunction(b), wert);
}

long double TTermTree::funktionswert(TKindOfFunction art, long double wert)
{
    int fehler = 0;
    const long double v = funktionsWert(art, wert, fehler);
    if (fehler == 0)
        return v;
    setzeFehler(fehler, 0);
    return 0;
}

long double TTermTree::potenzBerechnen(long double basis, long double exponent)
{
    int fehler = 0;
    const long double v = potenzWert(basis, exponent, fehler);
    if (fehler == 0)
        return v;
    setzeFehler(fehler, 0);
    return 0;
}

