// Reading term trees without changing them: the tree as text (with as few
// parentheses as the binding strengths allow, numbers as fractions or
// decimals), the classification of node texts, number predicates of single
// nodes, and the variables and function calls a tree contains.

#include "core/termclss.h"

#include "core/baseClss.h"
#include "core/bruchSuche.h"
#include "core/termclss_intern.h"
#include "platform/numbertext.h"

#include <array>
#include <cmath>
#include <charconv>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using F = TKindOfFunction;

struct Schluesselwort {
    std::string_view text;
    F art;
};

// Every keyword with its kind, in the order of TKindOfFunction.
constexpr std::array<Schluesselwort, 31> schluesselwoerter{{
    {"abs", F::abs},          {"sign", F::signum},         {"sin", F::sinus},
    {"cos", F::cosinus},      {"tan", F::tangens},         {"cot", F::cotangens},
    {"sec", F::secans},       {"csc", F::cosecans},        {"arccos", F::arccosinus},
    {"arcsin", F::arcsinus},  {"arctan", F::arctangens},   {"arccot", F::arccotangens},
    {"sinh", F::sinush},      {"arcsec", F::arcsecans},    {"arccsc", F::arccosecans},
    {"cosh", F::cosinush},    {"tanh", F::tangensh},       {"coth", F::cotangensh},
    {"sech", F::secansh},     {"csch", F::cosecansh},      {"arsinh", F::arsinush},
    {"arcosh", F::arcosinush}, {"artanh", F::artangensh},  {"arcoth", F::arcotangensh},
    {"arsech", F::arsecansh}, {"arcsch", F::arcosecansh},  {"log2", F::lg2},
    {"log10", F::lg10},       {"ln", F::ln},               {"sqrt3", F::sqrt3},
    {"sqrt", F::sqrt},
}};

} // namespace

const std::string TTermTree::leererText_;
// A missing node reads as the empty text.
const TBinTreeNode::TLesart TTermTree::leereLesart_{
    TTermTree::lesartArt, static_cast<std::uint8_t>(TKindOfToken::funktion),
    static_cast<std::uint8_t>(TKindOfFunction::keine), false, 0, 0};

void TTermTree::lesartFuellen(const TBinTreeNode* b)
{
    TBinTreeNode::TLesart& l = b->lesart;
    const TBase* v = b->getElem();
    l.text = v != nullptr && typeid(*v) == typeid(TString);
    const std::string& t = l.text ? static_cast<const TString*>(v)->getValue() : leererText_;
    const TKindOfToken art = termintern::artDesTextes(t);
    l.art = static_cast<std::uint8_t>(art);
    // every function name reads as a funktion token, so no other text can
    // be one
    l.funktion = static_cast<std::uint8_t>(art == TKindOfToken::funktion
                                               ? termintern::funktionsArt(t)
                                               : TKindOfFunction::keine);
    l.stand = lesartArt;
}

// ---------------------------------------------------------------------------
// Classification helpers
// ---------------------------------------------------------------------------

const std::string& termintern::knotenText(const TBinTreeNode* b)
{
    return TTermTree::knotenText(b);
}

bool termintern::ganzzahl32(std::string_view t, std::int32_t& z)
{
    std::size_t i = 0;
    bool negativ = false;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        negativ = t[0] == '-';
        i = 1;
    }
    if (i >= t.size())
        return false;
    std::int64_t wert = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c < '0' || c > '9')
            return false;
        wert = wert * 10 + (c - '0');
        if (wert > 2147483648LL)
            return false;
    }
    if (negativ)
        wert = -wert;
    if (wert > 2147483647LL)
        return false;
    z = static_cast<std::int32_t>(wert);
    return true;
}

TKindOfToken termintern::artDesTextes(const std::string& t)
{
    using K = TKindOfToken;
    if (t.empty())
        return K::funktion;
    const char c = t[0];
    if (c >= 'a' && c <= 'z') {
        if (t.size() == 1)
            return c == 'e' ? K::konstante : K::variable;
        return t == "pi" ? K::konstante : K::funktion;
    }
    switch (c) {
    case '(': return K::klammerauf;
    case ')': return K::klammerzu;
    case '*': return K::mal;
    case '/': return K::geteilt;
    case '^': return K::hoch;
    case '=': return K::gleich;
    case '<':
        if (t.size() == 1)
            return K::kleiner;
        return t[1] == '=' ? K::kleinergleich : K::ungleich;
    case '>': return t.size() == 1 ? K::groesser : K::groessergleich;
    case '+':
    case '-':
        if (t.size() == 1)
            return c == '+' ? K::plus : K::minus;
        break;
    default: break;
    }
    std::int32_t z = 0;
    if (ganzzahl32(t, z))
        return K::ganzeZahl;
    long double w = 0;
    if (zahlAusText(t, w))
        return K::kommaZahl;
    if (c == '+')
        return K::plus;
    if (c == '-')
        return K::minus;
    return K::funktion;
}

TKindOfFunction termintern::funktionsArt(std::string_view t)
{
    if (t.size() < 2 || t.size() > 6)
        return F::keine;
    for (const Schluesselwort& s : schluesselwoerter)
        if (t == s.text)
            return s.art;
    return F::keine;
}

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

std::string TTermTree::functionToStr(TKindOfFunction art)
{
    for (const auto& s : schluesselwoerter)
        if (s.art == art)
            return std::string(s.text);
    return {};
}

namespace {

// A computed exact value of at most this many significant digits that the
// number text writes plainly (without an exponent) is shown with all of
// them (getMyString): its rounding to 15 would stand for another term
// (x^2+2000000000000*x+10^24 for the sum 10^24+20000 it holds). As many
// digits as the plain number text spans, 10^(-30) .. 10^29
// (TTermTree::dezimalText).
constexpr std::size_t maxGezeigteZiffern = 30;

// The text of a number leaf: a leaf that is not 0 is never written "0". The
// fraction form takes a value within its search bound of 0 for 0; such a
// leaf is written as the decimal form writes it, in the power-of-ten form
// with its 15 digits, so that the term keeps its value.
std::string blattZahlText(std::string text, long double z)
{
    if (text != "0" || z == 0)
        return text;
    return termZahlText(z);
}

} // namespace

bool TTermTree::dezimalZerlegen(std::string_view t, bool& negativ, std::string& ziffern,
                                std::int64_t& exponent)
{
    std::size_t i = 0;
    negativ = false;
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        negativ = t[i] == '-';
        ++i;
    }
    ziffern.clear();
    std::int64_t nachKomma = 0;
    bool komma = false;
    bool ziffer = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            ziffer = true;
            if (!ziffern.empty() || c != '0')
                ziffern += c;
            if (komma)
                ++nachKomma;
        } else if (c == ',' && !komma) {
            komma = true;
        } else {
            break;
        }
    }
    if (!ziffer)
        return false;
    std::int64_t e = 0;
    if (i < t.size()) {
        if (t[i] != 'E' && t[i] != 'e')
            return false;
        ++i;
        bool eNegativ = false;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
            eNegativ = t[i] == '-';
            ++i;
        }
        if (i >= t.size())
            return false;
        for (; i < t.size(); ++i) {
            if (t[i] < '0' || t[i] > '9')
                return false;
            e = e * 10 + (t[i] - '0');
            if (e > 100000)
                return false;
        }
        if (eNegativ)
            e = -e;
    }
    // ziffern holds the digits from the first one that is not 0; the
    // digits after the comma count below the ones
    exponent = e - nachKomma;
    std::size_t ende = ziffern.size();
    while (ende > 0 && ziffern[ende - 1] == '0') {
        --ende;
        ++exponent;
    }
    ziffern.resize(ende);
    if (ziffern.empty())
        exponent = 0;
    return true;
}

std::string TTermTree::dezimalText(bool negativ, const std::string& ziffern, std::int64_t exponent)
{
    if (ziffern.empty())
        return "0";
    const auto n = static_cast<std::int64_t>(ziffern.size());
    // the power of ten of the leading digit
    const std::int64_t erste = n - 1 + exponent;
    std::string s = negativ ? "-" : "";
    if (erste >= -30 && erste < 30) {
        if (exponent >= 0) {
            s += ziffern;
            s.append(static_cast<std::size_t>(exponent), '0');
        } else if (erste >= 0) {
            s.append(ziffern, 0, static_cast<std::size_t>(erste + 1));
            s += ',';
            s.append(ziffern, static_cast<std::size_t>(erste + 1), std::string::npos);
        } else {
            s += "0,";
            s.append(static_cast<std::size_t>(-erste - 1), '0');
            s += ziffern;
        }
        return s;
    }
    s += ziffern[0];
    if (n > 1) {
        s += ',';
        s.append(ziffern, 1, std::string::npos);
    }
    s += 'E';
    s += std::to_string(erste);
    return s;
}

std::string TTermTree::zahlTextNormal(std::string_view text, bool negieren)
{
    bool negativ = false;
    std::string ziffern;
    std::int64_t exponent = 0;
    if (!dezimalZerlegen(text, negativ, ziffern, exponent))
        return {};
    return dezimalText(negativ != negieren && !ziffern.empty(), ziffern, exponent);
}

bool TTermTree::langeZahl(std::string_view text)
{
    // (a text of 15 characters has at most 15 digits)
    if (text.size() <= 15)
        return false;
    bool negativ = false;
    std::string ziffern;
    std::int64_t exponent = 0;
    return dezimalZerlegen(text, negativ, ziffern, exponent) && ziffern.size() > 15;
}

bool TTermTree::zuVieleZiffern(std::string_view text)
{
    if (text.size() <= maxBehalteneZiffern)
        return false;
    bool negativ = false;
    std::string ziffern;
    std::int64_t exponent = 0;
    return dezimalZerlegen(text, negativ, ziffern, exponent) && ziffern.size() > maxBehalteneZiffern;
}

std::string TTermTree::getMyString(const TBinTreeNode* b, TZahlDarstellung zahlDarstellung) const
{
    if (kind(b) == TKindOfToken::ganzeZahl) {
        // an integer token (32 bits) is written as its digits in either form
        std::int64_t g = 0;
        if (tryNodeToInt64(b, g)) {
            char puffer[24];
            const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, g);
            if (fehler == std::errc{})
                return std::string(puffer, ende);
        }
    }
    long double z = 0;
    if (!istZahl(b, z))
        return knotenText(b);
    // A leaf with more digits than the 15 of the number text holds an exact
    // value that the text keeps. A typed number is shown so, and a computed
    // one of at most maxGezeigteZiffern digits written plainly as well: its
    // rounding would write another term than the one computed with (10^24
    // for 1000000000000000000020000). Any other computed one is shown
    // rounded once, as every computed value is (0,5^45 as
    // 2,8421709430404*10^(-14)), except where the rounding reads as a whole
    // number written out, which the value is not: a factor or exponent
    // 1,00000000000000001 shown as 1 would read as one the term has not
    // (x^1). (A rounding in the power form, 1,23456789012346*10^34 for
    // 12345678901234568000000000000000000, reads as rounded.) The answer to
    // a term typed with numbers beyond 80 bits shows them all
    // (gerechneteZiffernZeigen).
    if (const std::string& text = knotenText(b); langeZahl(text)) {
        if (!gerechnetMarkiert(b) || gerechneteZiffernZeigen())
            return text;
        bool negativ = false;
        std::string ziffern;
        std::int64_t exponent = 0;
        const bool zerlegt = dezimalZerlegen(text, negativ, ziffern, exponent);
        if (zerlegt && ziffern.size() <= maxGezeigteZiffern && text.find('E') == std::string::npos)
            return text;
        const bool wertGanz = zerlegt && exponent >= 0;
        const std::string rundung = allgemeinerZahlText(z);
        const bool rundungAusgeschrieben = rundung.find_first_of(",E") == std::string::npos;
        if (rundungAusgeschrieben && !wertGanz)
            return text;
    }
    if (zahlDarstellung == TZahlDarstellung::alsDezimalZahl)
        return blattZahlText(zahlToStr(TZahlDarstellung::alsDezimalZahl, z), z);
    std::int64_t ganz = 0;
    if (tryNodeToInt64(b, ganz))
        return zahlToStr(TZahlDarstellung::alsDezimalZahl, static_cast<long double>(ganz));
    // A leaf of inexact data holds a value rounded to a number text, maybe
    // in a few steps: it is a fraction within that rounding.
    TBruch bruch;
    const bool istBruch = zahlZuBruch(bruch, z, ungenauMarkiert(b) ? bruchTextRundung : 0);
    std::string s = blattZahlText(istBruch ? bruchToStr(bruch) : floatToDezimalStr(z), z);
    if (s.find('/') != std::string::npos)
        return "(" + s + ")";
    return s;
}

std::string TTermTree::gettermstring(const TBinTreeNode* b, TZahlDarstellung zahlDarstellung) const
{
    if (b == nullptr)
        return {};
    std::string text;
    termText(text, b, zahlDarstellung, 0);
    return text;
}

std::string TTermTree::gettermstring(TZahlDarstellung zahlDarstellung) const
{
    return gettermstring(root, zahlDarstellung);
}

namespace {

// Appends the text getMyString gives for the leaf b; an integer and a token
// that is no number go straight into aus.
void blattAnhaengen(const TTermTree& t, std::string& aus, const TBinTreeNode* b,
                    TZahlDarstellung zd)
{
    const TKindOfToken art = t.kind(b);
    if (art == TKindOfToken::ganzeZahl) {
        std::int64_t g = 0;
        if (t.tryNodeToInt64(b, g)) {
            char puffer[24];
            const auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, g);
            if (fehler == std::errc{}) {
                aus.append(puffer, ende);
                return;
            }
        }
    } else if (art != TKindOfToken::kommaZahl) {
        aus += TTermTree::knotenText(b);
        return;
    }
    aus += t.getMyString(b, zd);
}

} // namespace

// The text of b is appended to aus; the parentheses a right operand needs
// depend on its own text, so they are put around it once it stands there.
void TTermTree::termText(std::string& aus, const TBinTreeNode* b, TZahlDarstellung zd,
                         int tiefe) const
{
    if (b == nullptr || tiefe > termintern::maxWalkTiefe)
        return;
    if (b->left == nullptr) {
        blattAnhaengen(*this, aus, b, zd);
        return;
    }
    const std::string& text = knotenText(b);
    const TKindOfToken art = kind(b);
    switch (art) {
    case TKindOfToken::plus:
    case TKindOfToken::minus:
    case TKindOfToken::mal:
    case TKindOfToken::geteilt:
    case TKindOfToken::hoch: {
        const std::uint8_t staerke = prioritaet(b);
        const TBinTreeNode* l = b->left;
        const TBinTreeNode* r = b->right;
        if (art == TKindOfToken::mal && knotenText(l) == "-1") {
            aus.push_back('-');
        } else if (art == TKindOfToken::mal && l->left == nullptr) {
            const std::string faktor = getMyString(l, zd);
            if (faktor != "1") {
                aus += faktor;
                aus.push_back('*');
            }
        } else {
            const bool klammer = kind(l) != TKindOfToken::klammerauf && prioritaet(l) < staerke;
            if (klammer)
                aus.push_back('(');
            termText(aus, l, zd, tiefe + 1);
            if (klammer)
                aus.push_back(')');
            aus += text;
        }
        const std::size_t anfang = aus.size();
        termText(aus, r, zd, tiefe + 1);
        // A right operand that would begin with a minus is always put in
        // parentheses: "x-(-10^(-5))", "y+(-x/2*z)" (without them neither
        // the pupil nor the parser could read the text).
        if (r != nullptr && kind(r) != TKindOfToken::klammerauf &&
            (staerke >= prioritaet(r) || hatNegativenZahlFaktor(r) ||
             (aus.size() > anfang && aus[anfang] == '-'))) {
            aus.insert(anfang, 1, '(');
            aus.push_back(')');
        }
        return;
    }
    case TKindOfToken::klammerauf:
        aus += knotenText(b->left);
        aus.push_back('(');
        termText(aus, b->right, zd, tiefe + 1);
        aus.push_back(')');
        return;
    case TKindOfToken::gleich:
    case TKindOfToken::kleiner:
    case TKindOfToken::groesser:
    case TKindOfToken::kleinergleich:
    case TKindOfToken::groessergleich:
    case TKindOfToken::ungleich:
        termText(aus, b->left, zd, tiefe + 1);
        aus += text;
        termText(aus, b->right, zd, tiefe + 1);
        return;
    default:
        return;
    }
}

// ---------------------------------------------------------------------------
// Single nodes
// ---------------------------------------------------------------------------

std::string TTermTree::nodeToStr(const TBinTreeNode* b) const
{
    return knotenText(b);
}

void TTermTree::ganzLesen(const TBinTreeNode* b)
{
    TBinTreeNode::TLesart& l = b->lesart;
    std::int64_t ganz = 0;
    const bool gueltig = ganzzahlAusText(knotenText(b), ganz);
    l.ganz = gueltig ? ganz : 0;
    l.stand |= gueltig ? lesartGanzGelesen | lesartGanz : lesartGanzGelesen;
}

void TTermTree::wertLesen(const TBinTreeNode* b)
{
    TBinTreeNode::TLesart& l = b->lesart;
    const std::string& t = knotenText(b);
    long double w = 0;
    if (t == "e")
        w = termintern::eulerZahl;
    else if (t == "pi")
        w = termintern::piZahl;
    else
        zahlAusText(t, w);
    l.wert = w;
    l.stand |= lesartWertGelesen;
}

void TTermTree::zahlWertMerken(const TBinTreeNode* b, long double w)
{
    if (b == nullptr || !std::isfinite(w))
        return;
    const TBinTreeNode::TLesart& l = gelesen(b);
    if (static_cast<TKindOfToken>(l.art) != TKindOfToken::kommaZahl)
        return;
    if ((l.stand & lesartWertGelesen) == 0)
        wertLesen(b);
    // Within about a hundred units of the last place the text is the
    // value meant (a short decimal reached with rounding noise). The check
    // of an equation's solutions allows for this bound
    // (loeserRegel::blattRauschen).
    constexpr long double rauschen = 1e-17L;
    if (std::fabs(l.wert - w) <= std::fabs(w) * rauschen)
        return;
    b->lesart.wert = w;
}

void TTermTree::zahlWerteUebernehmen(const TBinTreeNode* von, const TBinTreeNode* nach)
{
    // An explicit stack: terms may be deeper than the call stack allows.
    std::vector<std::pair<const TBinTreeNode*, const TBinTreeNode*>> offen{{von, nach}};
    while (!offen.empty()) {
        const auto [a, b] = offen.back();
        offen.pop_back();
        if (a == nullptr || b == nullptr || (a->left == nullptr) != (b->left == nullptr) ||
            (a->right == nullptr) != (b->right == nullptr) || !gleicherText(knotenText(a), knotenText(b)))
            continue;
        if (a->left == nullptr && a->right == nullptr) {
            if ((a->lesart.stand & lesartWertGelesen) != 0)
                zahlWertMerken(b, a->lesart.wert);
            if ((a->lesart.stand & lesartUngenau) != 0)
                ungenauMarkieren(b);
            if ((a->lesart.stand & lesartGerechnet) != 0)
                gerechnetMarkieren(b);
            continue;
        }
        offen.emplace_back(a->left, b->left);
        offen.emplace_back(a->right, b->right);
    }
}

bool TTermTree::nodeSameValue(const TBinTreeNode* b, long double w) const
{
    const TKindOfToken k = kind(b);
    if (b == nullptr ||
        (k != TKindOfToken::ganzeZahl && k != TKindOfToken::kommaZahl && k != TKindOfToken::konstante))
        return false;
    return std::fabs(nodeToFloat(b) - w) <= 1e-100L;
}

bool TTermTree::istNegativeZahl(const TBinTreeNode* b, long double& z) const
{
    long double w = 0;
    if (!istZahl(b, w) || knotenText(b)[0] != '-')
        return false;
    z = w;
    return true;
}

bool TTermTree::istPositiveZahl(const TBinTreeNode* b, long double& ergebnis) const
{
    return istZahl(b, ergebnis) && ergebnis > 0;
}

bool TTermTree::istPositiveZahlOderKonstante(const TBinTreeNode* b, long double& ergebnis) const
{
    return istZahlOderKonstante(b, ergebnis) && ergebnis > 0;
}

bool TTermTree::istNegativeZahlOderKonstante(const TBinTreeNode* b, long double& ergebnis) const
{
    return istZahlOderKonstante(b, ergebnis) && ergebnis < 0;
}

bool TTermTree::istKonstante(const TBinTreeNode* b, std::string& konstante) const
{
    const std::string& t = knotenText(b);
    if (b == nullptr || (t != "e" && t != "pi"))
        return false;
    konstante = t;
    return true;
}

bool TTermTree::istPositiveGanzeZahl(const TBinTreeNode* b, std::int64_t& z) const
{
    return tryNodeToInt64(b, z) && z > 0;
}

bool TTermTree::istNegativeGanzeZahl(const TBinTreeNode* b, std::int64_t& z) const
{
    return tryNodeToInt64(b, z) && z < 0;
}

namespace {

// The parity of the last digit of the general number text of z: below
// 10^15 that text is the digits of z; above it may be written with an
// exponent, whose last digit then counts.
bool letzteZifferGerade(std::int64_t z)
{
    constexpr std::int64_t ziffernGrenze = 1000000000000000; // 10^15
    if (z > -ziffernGrenze && z < ziffernGrenze)
        return z % 2 == 0;
    const std::string s = allgemeinerZahlText(static_cast<long double>(z));
    return ((s.back() - '0') % 2) == 0;
}

} // namespace

bool TTermTree::istGeradeZahl(const TBinTreeNode* b, std::int64_t& z) const
{
    if (!tryNodeToInt64(b, z))
        return false;
    return letzteZifferGerade(z);
}

bool TTermTree::istUngeradeZahl(const TBinTreeNode* b, std::int64_t& z) const
{
    if (!tryNodeToInt64(b, z))
        return false;
    return !letzteZifferGerade(z);
}

bool TTermTree::istPositiveGeradeZahl(const TBinTreeNode* b, std::int64_t& z) const
{
    return istGeradeZahl(b, z) && z > 0;
}

bool TTermTree::hatNegativenZahlFaktor(const TBinTreeNode* b) const
{
    if (b == nullptr)
        return false;
    const TKindOfToken k = kind(b);
    if (k != TKindOfToken::mal && k != TKindOfToken::geteilt)
        return false;
    const TBinTreeNode* operand = b->left;
    int schritte = 0;
    while (operand != nullptr && kind(operand) == TKindOfToken::mal &&
           ++schritte <= termintern::maxWalkTiefe)
        operand = operand->left;
    long double wert = 0;
    return istNegativeZahlOderKonstante(operand, wert);
}

// ---------------------------------------------------------------------------
// Variables and calls
// ---------------------------------------------------------------------------

namespace {

void variablenSammeln(const TTermTree& baum, const TBinTreeNode* b, TVarSet& menge, int tiefe)
{
    if (b == nullptr || tiefe > termintern::maxWalkTiefe)
        return;
    if (b->left == nullptr && b->right == nullptr) {
        if (baum.kind(b) == TKindOfToken::variable)
            menge.include(TTermTree::knotenText(b)[0]);
        return;
    }
    variablenSammeln(baum, b->left, menge, tiefe + 1);
    variablenSammeln(baum, b->right, menge, tiefe + 1);
}

const TBinTreeNode* ersteVariable(const TTermTree& baum, const TBinTreeNode* b, int tiefe)
{
    if (b == nullptr || tiefe > termintern::maxWalkTiefe)
        return nullptr;
    if (baum.kind(b) == TKindOfToken::variable)
        return b;
    if (const TBinTreeNode* links = ersteVariable(baum, b->left, tiefe + 1))
        return links;
    return ersteVariable(baum, b->right, tiefe + 1);
}

bool aufrufVorhanden(const TTermTree& baum, const TBinTreeNode* b, const TFunktionsMenge& arten,
                     int tiefe)
{
    if (b == nullptr || b->left == nullptr || tiefe > termintern::maxWalkTiefe)
        return false;
    if (baum.kind(b) == TKindOfToken::klammerauf && arten.contains(baum.kindOfFunction(b->left)))
        return true;
    return aufrufVorhanden(baum, b->left, arten, tiefe + 1) ||
           aufrufVorhanden(baum, b->right, arten, tiefe + 1);
}

// Post-order search for calls of kof: the argument copy of the first match,
// replaced by the argument of every call of kof on the way back up.
TBinTreeNode* argumentSuchen(const TTermTree& baum, const TBinTreeNode* b, TKindOfFunction kof,
                             int tiefe)
{
    if (b == nullptr || tiefe > termintern::maxWalkTiefe)
        return nullptr;
    TBinTreeNode* gefunden = argumentSuchen(baum, b->left, kof, tiefe + 1);
    if (gefunden == nullptr)
        gefunden = argumentSuchen(baum, b->right, kof, tiefe + 1);
    if (baum.kind(b) == TKindOfToken::klammerauf && baum.kindOfFunction(b->left) == kof &&
        b->right != nullptr) {
        delete gefunden;
        gefunden = b->right->copy();
    }
    return gefunden;
}

} // namespace

int TTermTree::varCount() const
{
    return varCount(root);
}

int TTermTree::varCount(const TBinTreeNode* b) const
{
    TVarSet menge;
    return varCount(b, menge);
}

int TTermTree::varCount(TVarSet& varSet) const
{
    return varCount(root, varSet);
}

int TTermTree::varCount(const TBinTreeNode* b, TVarSet& varSet) const
{
    varSet.clear();
    variablenSammeln(*this, b, varSet, 0);
    return varSet.count();
}

std::string TTermTree::onlyExistingVar() const
{
    return onlyExistingVar(root);
}

std::string TTermTree::onlyExistingVar(const TBinTreeNode* b) const
{
    const TBinTreeNode* v = ersteVariable(*this, b, 0);
    return v == nullptr ? std::string() : knotenText(v);
}

bool TTermTree::istVorhanden(const TBinTreeNode* b, TKindOfFunction kOf) const
{
    return aufrufVorhanden(*this, b, TFunktionsMenge{kOf}, 0);
}

bool TTermTree::istVorhanden(TKindOfFunction kOf) const
{
    return istVorhanden(root, kOf);
}

bool TTermTree::istVorhanden(const TBinTreeNode* b, const TFunktionsMenge& funktionsMenge) const
{
    return aufrufVorhanden(*this, b, funktionsMenge, 0);
}

bool TTermTree::istVorhanden(const TFunktionsMenge& funktionsMenge) const
{
    return istVorhanden(root, funktionsMenge);
}

TBinTreeNode* TTermTree::funktionsArgument(const TBinTreeNode* b, TKindOfFunction kof) const
{
    return argumentSuchen(*this, b, kof, 0);
}

bool TTermTree::istTrigHypFunktion(TKindOfFunction kof)
{
    switch (kof) {
    case F::sinus:
    case F::cosinus:
    case F::tangens:
    case F::cotangens:
    case F::arccosinus:
    case F::arcsinus:
    case F::arctangens:
    case F::arccotangens:
    case F::sinush:
    case F::cosinush:
    case F::tangensh:
    case F::cotangensh:
    case F::arsinush:
    case F::arcosinush:
    case F::artangensh:
    case F::arcotangensh:
        return true;
    default:
        return false;
    }
}
