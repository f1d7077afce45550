// Exact values of the simplifier's number leaves: reading a leaf's text as
// a rational, the verdicts on leaves (exactly for exact leaves, by the
// relative rule for the others), folding two exact leaves into the leaf of
// their exact value, and the text that keeps such a value.

#include "core/simptermclss_exakt.h"

#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "platform/numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_map>

using K = TKindOfToken;

namespace simpexakt {

std::optional<mpq_class> textWert(std::string_view text)
{
    bool negativ = false;
    std::string ziffern;
    std::int64_t exponent = 0;
    if (!TTermTree::dezimalZerlegen(text, negativ, ziffern, exponent))
        return std::nullopt;
    if (ziffern.empty())
        return mpq_class(0);
    if (ziffern.size() > maxZiffern ||
        std::llabs(exponent + static_cast<std::int64_t>(ziffern.size())) > maxExponent)
        return std::nullopt;
    mpz_class z(ziffern, 10);
    if (negativ)
        z = -z;
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(std::llabs(exponent)));
    mpq_class q;
    if (exponent >= 0) {
        q = mpq_class(z * p);
    } else {
        q = mpq_class(z, p);
        q.canonicalize();
    }
    return q;
}

namespace {

// The leaf text with value t and its 80-bit value z is exact: a number
// text that is not marked inexact, whose value rounds to z (no other value
// was kept with it).
bool exakterText(const std::string& t, long double z, bool ungenau)
{
    if (ungenau || t.empty())
        return false;
    const char c = t[0];
    if (!(c >= '0' && c <= '9') && c != '-')
        return false;
    long double w = 0;
    if (!zahlAusText(t, w) || w != z || !std::isfinite(z))
        return false;
    // A text of 15 significant digits is what the general number text
    // makes of a value it rounds (0,333333333333333, and the values the
    // symbolic engine and the plotter pass on through their texts); with
    // trailing zeros dropped such a text has 13 or 14 (3,4142135623731 for
    // 2 + sqrt(2) rounded). Such texts are taken as rounded, not as exact:
    // folded exactly, their products would show digits that are not the
    // value's (the square of 3,4142135623731 to 26 decimals). Typed numbers
    // with more digits than 15 keep theirs and are exact.
    if (t.size() < 13)
        return true;
    bool negativ = false;
    std::string ziffern;
    std::int64_t exponent = 0;
    return TTermTree::dezimalZerlegen(t, negativ, ziffern, exponent) && (ziffern.size() < 13 || ziffern.size() > 15);
}

// One value compared: a number or constant leaf by its text, value and
// mark, with its sign turned when negiert.
struct TWert {
    const std::string* text = nullptr;
    long double z = 0;
    bool ungenau = false;
};

// -1, 0 (the same value) or 1.
int vergleich(const TWert& a, const TWert& b, bool bNegiert)
{
    const long double zb = bNegiert ? -b.z : b.z;
    if (a.z == zb && !bNegiert && *a.text == *b.text)
        return std::isfinite(a.z) ? 0 : toleranz::ordnung(a.z, zb);
    const long double groesse = std::fmax(std::fabs(a.z), std::fabs(zb));
    const bool nah = !(std::fabs(a.z - zb) > nullRegel::schranke(groesse, TSimpTermTree::blattSchritte));
    if (!nah || !std::isfinite(groesse))
        return a.z < zb ? -1 : (a.z > zb ? 1 : toleranz::ordnung(a.z, zb));
    if (exakterText(*a.text, a.z, a.ungenau) && exakterText(*b.text, b.z, b.ungenau)) {
        // Rounding keeps the order: exact values of different 80-bit
        // values differ in the same direction.
        if (a.z != zb)
            return a.z < zb ? -1 : 1;
        const std::optional<mpq_class> qa = textWert(*a.text);
        std::optional<mpq_class> qb = textWert(*b.text);
        if (qa && qb) {
            if (bNegiert)
                *qb = -*qb;
            const int v = cmp(*qa, *qb);
            return v < 0 ? -1 : (v > 0 ? 1 : 0);
        }
    }
    // inexact data: the same value within the rounding they carry
    return 0;
}

TWert wertVon(const TSimpTermTree& baum, const TBinTreeNode* b, bool& gelesen)
{
    TWert w;
    gelesen = baum.istZahlOderKonstante(b, w.z);
    if (gelesen) {
        w.text = &TTermTree::knotenText(b);
        w.ungenau = TTermTree::ungenauMarkiert(b) || baum.kind(b) == K::konstante;
    }
    return w;
}

} // namespace

namespace {

TBlattText blattTextBilden(const mpq_class& q);

struct TRationalHash {
    std::size_t operator()(const mpq_class& q) const
    {
        const auto teil = [](mpz_srcptr z) {
            return std::string_view(reinterpret_cast<const char*>(mpz_limbs_read(z)),
                                    mpz_size(z) * sizeof(mp_limb_t));
        };
        const std::hash<std::string_view> h;
        return h(teil(q.get_num_mpz_t())) * 31 + h(teil(q.get_den_mpz_t())) + static_cast<std::size_t>(sgn(q) + 1);
    }
};

}  // namespace

// Long values come back again and again: every reading of a long exact
// polynomial builds its tree anew, with the same thousand coefficients of
// a thousand digits each. Their texts are kept (the last few thousand).
TBlattText blattText(const mpq_class& q)
{
    constexpr std::size_t merkenAbWorten = 4;
    if (mpz_size(q.get_num_mpz_t()) + mpz_size(q.get_den_mpz_t()) < merkenAbWorten)
        return blattTextBilden(q);
    constexpr std::size_t behalten = 8192;
    thread_local std::unordered_map<mpq_class, TBlattText, TRationalHash> gemerkt;
    if (const auto it = gemerkt.find(q); it != gemerkt.end())
        return it->second;
    if (gemerkt.size() >= behalten)
        gemerkt.clear();
    return gemerkt.emplace(q, blattTextBilden(q)).first->second;
}

namespace {

TBlattText blattTextBilden(const mpq_class& q)
{
    TBlattText t;
    t.wert = gerundet(q);
    if (!std::isfinite(t.wert))
        return t;
    long double w = t.wert;
    if (w == 0)
        w = 0; // no leaf "-0"
    t.text = allgemeinerZahlText(w);
    if (q == 0 || (w != 0 && textWert(t.text) == q)) {
        t.exakt = true;
        return t;
    }
    // A whole number that the number text does not hold (10^15+1, whose
    // 15 digits read 10^15) keeps its digits as well: held only in its
    // 80-bit value, it would be inexact, and equal to 10^15 by the relative
    // rule. A terminating decimal: the denominator has no prime factors
    // but 2 and 5.
    const std::string dezimal = exakterDezimalText(q, maxBlattZiffern);
    if (dezimal.empty())
        return t;
    t.text = dezimal;
    t.exakt = true;
    return t;
}

}  // namespace

std::optional<mpq_class> blattWert(const TSimpTermTree& baum, const TBinTreeNode* b)
{
    long double z = 0;
    if (!baum.istZahl(b, z) || !exakterText(TTermTree::knotenText(b), z, TTermTree::ungenauMarkiert(b)))
        return std::nullopt;
    return textWert(TTermTree::knotenText(b));
}

int bereichsFehler(const mpq_class& q)
{
    const long double w = gerundet(q);
    if (!std::isfinite(w))
        return 9;
    // (as for a typed number: the range ends at the smallest normal value,
    // below which the 80-bit type loses digits)
    return q != 0 && std::fabs(w) < std::numeric_limits<long double>::min() ? TSimpTermTree::fehlerBereich : 0;
}

bool langerWert(const mpq_class& q)
{
    // (a numerator or denominator beyond 64 bits: no quotient of the
    // 80-bit type's whole numbers)
    return mpz_sizeinbase(q.get_num_mpz_t(), 2) > 64 || mpz_sizeinbase(q.get_den_mpz_t(), 2) > 64;
}

namespace {

// The quotient of two exact leaves of the value q, which no single leaf
// holds: 1 over the decimal of 1/q where that is one
// (1/1,00000000000000000002), else numerator over denominator.
TBinTreeNode* exakterQuotient(TSimpTermTree& baum, const mpq_class& q, bool gerechnet)
{
    auto blatt = [&](const std::string& text) {
        TBinTreeNode* b = TBinTreeNode::neu(baum.knotenVorrat(), nullptr, text, nullptr);
        if (gerechnet && TTermTree::langeZahl(text))
            TTermTree::gerechnetMarkieren(b);
        return b;
    };
    const mpq_class betrag = abs(q);
    std::string zaehler;
    std::string nenner = exakterDezimalText(mpq_class(1 / betrag), maxBlattZiffern);
    bool geteilteGanze = false;
    if (!nenner.empty()) {
        zaehler = "1";
    } else {
        // both whole numbers moved by the same power of ten, so that the
        // denominator has one digit before its comma: the decimal over a
        // denominator like a typed one (1,00000000000000000021/2,00000000000000000001,
        // not 100000000000000000021/200000000000000000001)
        const auto [z, n] = dezimalBruchTeile(betrag);
        zaehler = exakterDezimalText(z, maxBlattZiffern);
        nenner = exakterDezimalText(n, maxBlattZiffern);
        geteilteGanze = true;
    }
    if (zaehler.empty() || nenner.empty())
        return nullptr;
    if (sgn(q) < 0)
        zaehler = "-" + zaehler;
    // (the two parts with all their digits: rounded, they would no longer
    // be the quotient)
    if (geteilteGanze)
        return TBinTreeNode::neu(baum.knotenVorrat(), TBinTreeNode::neu(baum.knotenVorrat(), nullptr, zaehler, nullptr),
                                 "/", TBinTreeNode::neu(baum.knotenVorrat(), nullptr, nenner, nullptr));
    return TBinTreeNode::neu(baum.knotenVorrat(), blatt(zaehler), "/", blatt(nenner));
}

} // namespace

TBinTreeNode* exaktesBlatt(TSimpTermTree& baum, const mpq_class& q, bool gerechnet)
{
    if (bereichsFehler(q) != 0)
        return nullptr;
    const TBlattText t = blattText(q);
    if (!t.exakt && baum.genaueQuotienten && langerWert(q))
        if (TBinTreeNode* b = exakterQuotient(baum, q, gerechnet))
            return b;
    TBinTreeNode* b = TBinTreeNode::neu(baum.knotenVorrat(), nullptr, t.text, nullptr);
    if (!t.exakt) {
        TTermTree::zahlWertMerken(b, t.wert);
        TTermTree::ungenauMarkieren(b);
    } else if (gerechnet && TTermTree::langeZahl(t.text)) {
        TTermTree::gerechnetMarkieren(b);
    }
    return b;
}

} // namespace simpexakt

using namespace simpexakt;

bool TSimpTermTree::exakteZahl(const TBinTreeNode* b) const
{
    long double z = 0;
    return istZahl(b, z) && exakterText(knotenText(b), z, ungenauMarkiert(b));
}

bool TSimpTermTree::zahlIst(const TBinTreeNode* b, long double w) const
{
    long double z = 0;
    if (!istZahlOderKonstante(b, z))
        return false;
    // A value that is not w even by the relative rule is not w whether its
    // text is exact or not; this spares reading long number texts, which
    // the association passes ask about again and again.
    const long double groesse = std::fmax(std::fabs(z), std::fabs(w));
    if (z != w && !nullRegel::istNull(z - w, groesse, blattSchritte))
        return false;
    const std::string& t = knotenText(b);
    const bool ungenau = ungenauMarkiert(b) || kind(b) == K::konstante;
    if (exakterText(t, z, ungenau)) {
        // the rounding of the exact value is w when the value is w
        if (z != w)
            return false;
        // A text of at most 15 digits that rounds to an integer below
        // 10^15 is that integer: such texts lie far further apart than
        // the rounding.
        if (w == std::trunc(w) && std::fabs(w) < 1e15L && !langeZahl(t))
            return true;
        const std::optional<mpq_class> q = textWert(t);
        return q && *q == binaerwert(w);
    }
    return nullRegel::istNull(z - w, groesse, blattSchritte);
}

bool TSimpTermTree::gleicheZahlen(const TBinTreeNode* a, const TBinTreeNode* b, bool gegenzahl) const
{
    bool la = false;
    bool lb = false;
    const TWert wa = wertVon(*this, a, la);
    const TWert wb = wertVon(*this, b, lb);
    return la && lb && vergleich(wa, wb, gegenzahl) == 0;
}

int TSimpTermTree::zahlenVergleichen(const TBinTreeNode* a, const TBinTreeNode* b) const
{
    bool la = false;
    bool lb = false;
    const TWert wa = wertVon(*this, a, la);
    const TWert wb = wertVon(*this, b, lb);
    if (!la || !lb)
        return 2;
    return vergleich(wa, wb, false);
}

int TSimpTermTree::zahlenOrdnung(const TBinTreeNode* a, const TBinTreeNode* b) const
{
    bool la = false;
    bool lb = false;
    const TWert wa = wertVon(*this, a, la);
    const TWert wb = wertVon(*this, b, lb);
    if (!la || !lb)
        return 0;
    if (const int v = toleranz::ordnung(wa.z, wb.z); v != 0)
        return v;
    const bool ea = exakterText(*wa.text, wa.z, wa.ungenau);
    const bool eb = exakterText(*wb.text, wb.z, wb.ungenau);
    if (ea != eb)
        return ea ? -1 : 1;
    if (!ea || *wa.text == *wb.text)
        return 0;
    const std::optional<mpq_class> qa = textWert(*wa.text);
    const std::optional<mpq_class> qb = textWert(*wb.text);
    if (!qa || !qb)
        return 0;
    const int v = cmp(*qa, *qb);
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

bool TSimpTermTree::gleicheZahlWerte(const std::string& text1, long double wert1, bool ungenau1,
                                     const std::string& text2, long double wert2, bool ungenau2)
{
    return vergleich({&text1, wert1, ungenau1}, {&text2, wert2, ungenau2}, false) == 0;
}

TBinTreeNode* TSimpTermTree::ungenauesBlatt(long double w)
{
    TBinTreeNode* b = extendKnoten(w);
    ungenauMarkieren(b);
    return b;
}

TBinTreeNode* TSimpTermTree::gegenzahlBlatt(const TBinTreeNode* a)
{
    const std::string& t = knotenText(a);
    if (langeZahl(t)) {
        TBinTreeNode* b = blattBauen(zahlTextNormal(t, true));
        if (gerechnetMarkiert(a))
            gerechnetMarkieren(b);
        return b;
    }
    TBinTreeNode* b = extendKnoten(-nodeToFloat(a));
    if (ungenauMarkiert(a))
        ungenauMarkieren(b);
    return b;
}

TBinTreeNode* TSimpTermTree::zahlVerknuepft(const TBinTreeNode* a, const char* op,
                                            const TBinTreeNode* c)
{
    const TError vorher = simpTermTreeError;
    TBinTreeNode* b = knotenBauen(teilbaumKopie(a), op, teilbaumKopie(c));
    zahlenVerknuepfen(b);
    const bool fehler = simpTermTreeError.number != vorher.number;
    simpTermTreeError = vorher;
    if (fehler || b->left != nullptr || b->right != nullptr) {
        delete b;
        return nullptr;
    }
    return b;
}

bool TSimpTermTree::zahlUeberlauf(const TBinTreeNode* a, const char* op, const TBinTreeNode* c)
{
    const TError vorher = simpTermTreeError;
    TBinTreeNode* b = knotenBauen(teilbaumKopie(a), op, teilbaumKopie(c));
    zahlenVerknuepfen(b);
    const bool fehler = simpTermTreeError.number != vorher.number;
    simpTermTreeError = vorher;
    delete b;
    return fehler;
}

bool TSimpTermTree::zahlenExaktVerknuepfen(TBinTreeNode*& b)
{
    const std::optional<mpq_class> qa = blattWert(*this, b->left);
    if (!qa)
        return false;
    const std::optional<mpq_class> qc = blattWert(*this, b->right);
    if (!qc)
        return false;
    mpq_class q;
    switch (kind(b)) {
    case K::plus: q = *qa + *qc; break;
    case K::minus: q = *qa - *qc; break;
    case K::mal: q = *qa * *qc; break;
    case K::geteilt:
        if (*qc == 0) {
            simpFehlerSetzen(1);
            return true;
        }
        q = *qa / *qc;
        break;
    case K::hoch: {
        if (*qa == 0) {
            if (*qc == 0)
                simpFehlerSetzen(4);
            else if (*qc < 0)
                simpFehlerSetzen(1);
            else
                durchBlattErsetzen(b, "0");
            return true;
        }
        if (*qa == 1) {
            durchBlattErsetzen(b, "1");
            return true;
        }
        if (*qa < 0 && kind(b->right) != K::ganzeZahl) {
            simpFehlerSetzen(12);
            return true;
        }
        // The square root of an exact number (or another power of one of
        // more digits than 80 bits hold): its exact value where it is
        // rational, else the power stays.
        if (genaueQuotienten && qc->get_den() != 1 && *qa > 0 &&
            (langeZahl(knotenText(b->left)) || qc->get_den() == 2)) {
            if (*qc == mpq_class(1, 2) && mpz_perfect_square_p(qa->get_num().get_mpz_t()) != 0 &&
                mpz_perfect_square_p(qa->get_den().get_mpz_t()) != 0) {
                mpz_class z;
                mpz_class n;
                mpz_sqrt(z.get_mpz_t(), qa->get_num().get_mpz_t());
                mpz_sqrt(n.get_mpz_t(), qa->get_den().get_mpz_t());
                q = mpq_class(z, n);
                q.canonicalize();
                break;
            }
            return true;
        }
        // A whole exponent of a size whose power has an exact value of
        // bounded size; any other power is computed (inexact).
        if (qc->get_den() != 1 || !qc->get_num().fits_slong_p())
            return false;
        const long n = qc->get_num().get_si();
        const unsigned long betrag = n < 0 ? static_cast<unsigned long>(-(n + 1)) + 1 : static_cast<unsigned long>(n);
        const std::size_t bits = mpz_sizeinbase(qa->get_num().get_mpz_t(), 2) +
                                 mpz_sizeinbase(qa->get_den().get_mpz_t(), 2);
        if (betrag > 100000 || bits * betrag > 40000)
            return false;
        mpz_class zaehler;
        mpz_class nenner;
        mpz_pow_ui(zaehler.get_mpz_t(), qa->get_num().get_mpz_t(), betrag);
        mpz_pow_ui(nenner.get_mpz_t(), qa->get_den().get_mpz_t(), betrag);
        q = n < 0 ? mpq_class(nenner, zaehler) : mpq_class(zaehler, nenner);
        q.canonicalize();
        break;
    }
    default: return false;
    }
    // A quotient or power of two exact leaves whose value no leaf holds
    // stays as it is where an operand or the value has more digits than
    // 80 bits hold (short data fold as everywhere: 1/3 is 0,333333333333333).
    if (genaueQuotienten && q.get_den() != 1 && !blattText(q).exakt &&
        (langeZahl(knotenText(b->left)) || langeZahl(knotenText(b->right)) || langerWert(q)))
        return true;
    // A result beyond the 80-bit range has no number text: it is reported,
    // not written (one below the range is no 0).
    if (const int fehler = bereichsFehler(q); fehler != 0) {
        simpFehlerSetzen(fehler);
        return true;
    }
    if (simpTermTreeError.number != 0)
        return true;
    // Times or divided by 1 or -1, plus or minus 0, the value is the other
    // operand's, with its sign turned or not: a typed one stays typed.
    const auto einheit = [](const TBinTreeNode* n, bool null) {
        const std::string& t = knotenText(n);
        return null ? t == "0" : t == "1" || t == "-1";
    };
    bool gerechnet = true;
    switch (kind(b)) {
    case K::plus: case K::minus:
        if (einheit(b->right, true))
            gerechnet = gerechnetMarkiert(b->left);
        else if (einheit(b->left, true))
            gerechnet = gerechnetMarkiert(b->right);
        break;
    case K::mal:
        if (einheit(b->right, false))
            gerechnet = gerechnetMarkiert(b->left);
        else if (einheit(b->left, false))
            gerechnet = gerechnetMarkiert(b->right);
        break;
    case K::geteilt:
        if (einheit(b->right, false))
            gerechnet = gerechnetMarkiert(b->left);
        break;
    default: break;
    }
    TBinTreeNode* neu = exaktesBlatt(*this, q, gerechnet);
    if (neu == nullptr)
        return true;
    delete b;
    b = neu;
    return true;
}
