// Collecting like terms of a multiplied-out sum. The passes multiply out
// and factor out in turn, and a loop of passes may end between the two: a
// sum can then keep two summands with the same power product (9*x^4 and
// 6*x^4), or a summand with a power of a product (35*a*(a*b)^3). Such a sum
// is read as a sparse polynomial, a coefficient for every power product,
// and written anew; a sum without either fault is left exactly as it is.
//
// Long sums of monomials are collected at once as well, before the passes,
// where these would collect and factor them neighbour by neighbour; and
// polynomials beyond school size are multiplied out at once.

#include "core/simptermclss.h"

#include "core/Utils.h"
#include "core/simptermclss_exakt.h"
#include "core/simptermclss_intern.h"
#include "core/exakteZahl.h"
#include "core/polynomQ.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

using simpintern::istSummeOderDifferenz;

namespace {

// A part of a sum or product still to be read, with its sign and its
// depth: the readers keep their own stack instead of recursing once per
// summand or factor.
struct TOffen {
    const TBinTreeNode* knoten;
    long double vorzeichen;
    int tiefe;
};

using K = TKindOfToken;

// Calls lesen(summand, vorzeichen, tiefe) for every summand of the sum b
// (times vorzeichen), left to right, with a stack of its own: a sum of
// thousands of summands needs no deep call stack. False as soon as lesen
// is or where the sum goes deeper than maxRekursionsTiefe. art tells a
// node's kind.
template <class Art, class Lesen>
bool summandenDurchlaufen(const TBinTreeNode* b, long double vorzeichen, int tiefe, Art art, Lesen lesen)
{
    std::vector<TOffen> offen{{b, vorzeichen, tiefe}};
    while (!offen.empty()) {
        const TOffen o = offen.back();
        offen.pop_back();
        if (o.knoten == nullptr || o.tiefe > TSimpTermTree::maxRekursionsTiefe)
            return false;
        const TBinTreeNode* s = o.knoten;
        const K k = art(s);
        if (istSummeOderDifferenz(k) && s->left != nullptr && s->right != nullptr) {
            offen.push_back({s->right, k == K::minus ? -o.vorzeichen : o.vorzeichen, o.tiefe + 1});
            offen.push_back({s->left, o.vorzeichen, o.tiefe + 1});
        } else if (!lesen(s, o.vorzeichen, o.tiefe)) {
            return false;
        }
    }
    return true;
}

// No exponent of a collected power grows beyond this; a sum that would
// need one is left as it is.
constexpr std::int64_t groessterExponent = 1000000;

} // namespace

namespace {

// Values by string keys, the first one given for each key; searched along
// the list while it is short (the sums of school terms have a few
// summands), through a hash map beyond.
template <class T>
class TKleineTabelle {
public:
    // The value of the key; nullptr when there is none.
    const T* finden(const std::string& schluessel) const
    {
        if (!index_.empty()) {
            const auto it = index_.find(schluessel);
            return it == index_.end() ? nullptr : &liste_[it->second].second;
        }
        for (const auto& [s, w] : liste_)
            if (s == schluessel)
                return &w;
        return nullptr;
    }
    // Keeps the value of a key given before; true when the key is new.
    bool aufnehmen(const std::string& schluessel, T wert)
    {
        if (finden(schluessel) != nullptr)
            return false;
        liste_.emplace_back(schluessel, wert);
        if (!index_.empty()) {
            index_.emplace(schluessel, liste_.size() - 1);
        } else if (liste_.size() > kurz) {
            for (std::size_t i = 0; i < liste_.size(); ++i)
                index_.emplace(liste_[i].first, i);
        }
        return true;
    }

private:
    static constexpr std::size_t kurz = 16;
    std::vector<std::pair<std::string, T>> liste_;
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace

class TSimpTermTree::TBasen : public TKleineTabelle<const TBinTreeNode*> {};

// One summand: its coefficient and its power product, the bases (by their
// key) with their exponents, sorted by key and each base once.
struct TSimpTermTree::TMonom {
    long double koeff = 1;
    std::vector<std::pair<std::string, std::int64_t>> potenzen;
    // reading it merged factors: it was not in normal form
    bool umgeformt = false;
    // The coefficient is made of exact leaves only: its exact value is q,
    // or koeff itself while q is empty (an integer below ganzGrenze, which
    // the 80-bit arithmetic keeps exactly).
    bool exakt = true;
    std::optional<mpq_class> q;
    // The coefficient is the value of one number leaf not marked as
    // computed, with its sign turned or not (factors 1 and -1 aside): a
    // typed number, which keeps its digits when written anew.
    bool getippt = false;
    bool hatZahl = false;
    static constexpr long double ganzGrenze = 4611686018427387904.0L; // 2^62
    mpq_class exakterWert() const { return q ? *q : binaerwert(koeff); }
    // koeff is still the exact value after it became neu
    bool bleibtGanz(long double neu) const
    {
        return !q && neu == std::trunc(neu) && std::fabs(neu) < ganzGrenze;
    }
};

// The key of a subtree: its token texts and its shape.
void TSimpTermTree::basisSchluessel(const TBinTreeNode* b, std::string& s) const
{
    if (b == nullptr) {
        s += '.';
        return;
    }
    s += knotenText(b);
    if (b->left == nullptr && b->right == nullptr)
        return;
    s += '(';
    basisSchluessel(b->left, s);
    s += ',';
    basisSchluessel(b->right, s);
    s += ')';
}

bool TSimpTermTree::monomLesen(const TBinTreeNode* b, std::int64_t exponent, TMonom& m,
                               TBasen& basen, int& zahlen, int tiefe)
{
    if (b == nullptr || tiefe > maxRekursionsTiefe)
        return false;
    long double z = 0;
    if (istZahl(b, z)) {
        const long double vorher = m.koeff;
        m.koeff *= exponent == 1 ? z : std::pow(z, static_cast<long double>(exponent));
        if (++zahlen > 1 || exponent != 1)
            m.umgeformt = true;
        const std::string& text = knotenText(b);
        if (exponent != 1 || !(text == "1" || text == "-1")) {
            m.getippt = !m.hatZahl && exponent == 1 && !gerechnetMarkiert(b);
            m.hatZahl = true;
        }
        if (m.exakt && !(kind(b) == K::ganzeZahl && exponent == 1 && m.bleibtGanz(m.koeff))) {
            // the exact value of the factor, a power of bounded size
            const std::optional<mpq_class> w = simpexakt::blattWert(*this, b);
            const std::size_t bits = w ? mpz_sizeinbase(w->get_num().get_mpz_t(), 2) +
                                             mpz_sizeinbase(w->get_den().get_mpz_t(), 2)
                                       : 0;
            if (!w || (exponent > 1 && bits * static_cast<std::size_t>(exponent) > 40000)) {
                m.exakt = false;
            } else {
                mpq_class p = *w;
                if (exponent > 1) {
                    const auto n = static_cast<unsigned long>(exponent);
                    mpz_pow_ui(mpq_numref(p.get_mpq_t()), mpq_numref(w->get_mpq_t()), n);
                    mpz_pow_ui(mpq_denref(p.get_mpq_t()), mpq_denref(w->get_mpq_t()), n);
                }
                m.q = (m.q ? *m.q : binaerwert(vorher)) * p;
            }
        }
        // (an inexact product of factors other than 0 that is 0 or below
        // the smallest normal number fell below the 80-bit range; an exact
        // one is judged on m.q when written)
        if (!m.exakt && std::fabs(m.koeff) < std::numeric_limits<long double>::min() && vorher != 0 &&
            z != 0) {
            simpFehlerSetzen(fehlerBereich);
            return false;
        }
        return std::isfinite(m.koeff);
    }
    if (kind(b) == K::mal && b->left != nullptr && b->right != nullptr) {
        // a power of a product is a product of powers
        if (exponent != 1)
            m.umgeformt = true;
        return monomLesen(b->left, exponent, m, basen, zahlen, tiefe + 1) &&
               monomLesen(b->right, exponent, m, basen, zahlen, tiefe + 1);
    }
    std::int64_t n = 0;
    std::int64_t innen = 0;
    if (kind(b) == K::hoch && b->left != nullptr && istPositiveGanzeZahl(b->right, n) &&
        (kind(b->left) == K::mal ||
         (kind(b->left) == K::hoch && istPositiveGanzeZahl(b->left->right, innen)))) {
        // (u*v)^n is u^n*v^n, (u^m)^n is u^(m*n)
        if (n > groessterExponent / exponent)
            return false;
        m.umgeformt = true;
        return monomLesen(b->left, exponent * n, m, basen, zahlen, tiefe + 1);
    }
    const TBinTreeNode* basis = b;
    if (kind(b) == K::hoch && b->left != nullptr && istPositiveGanzeZahl(b->right, n)) {
        if (n > groessterExponent / exponent)
            return false;
        basis = b->left;
        exponent *= n;
    }
    std::string schluessel;
    basisSchluessel(basis, schluessel);
    basen.aufnehmen(schluessel, basis);
    m.potenzen.emplace_back(std::move(schluessel), exponent);
    return true;
}

bool TSimpTermTree::summandenLesen(const TBinTreeNode* b, long double vorzeichen,
                                   std::vector<TMonom>& monome, TBasen& basen, int tiefe)
{
    const auto art = [this](const TBinTreeNode* n) { return kind(n); };
    return summandenDurchlaufen(b, vorzeichen, tiefe, art, [&](const TBinTreeNode* s, long double v, int t) {
        TMonom m;
        int zahlen = 0;
        if (!monomLesen(s, 1, m, basen, zahlen, t))
            return false;
        m.koeff *= v;
        if (m.q && v < 0)
            *m.q = -*m.q;
        std::sort(m.potenzen.begin(), m.potenzen.end());
        // equal bases become one power
        std::size_t ziel = 0;
        for (std::size_t i = 0; i < m.potenzen.size(); ++i) {
            if (ziel > 0 && m.potenzen[ziel - 1].first == m.potenzen[i].first) {
                m.potenzen[ziel - 1].second += m.potenzen[i].second;
                m.umgeformt = true;
                if (m.potenzen[ziel - 1].second > groessterExponent)
                    return false;
            } else {
                if (ziel != i)
                    m.potenzen[ziel] = std::move(m.potenzen[i]);
                ++ziel;
            }
        }
        m.potenzen.resize(ziel);
        monome.push_back(std::move(m));
        return true;
    });
}

void TSimpTermTree::gleicheGliederSammeln(TBinTreeNode*& b)
{
    gleicheGliederWalk(b, false);
}

void TSimpTermTree::gleicheGliederWalk(TBinTreeNode*& b, bool inSumme)
{
    if (b == nullptr || b->left == nullptr || !gesund())
        return;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return;
    const bool summe = istSummeOderDifferenz(kind(b));
    if (summe && !inSumme && summeSammeln(b))
        return;
    gleicheGliederWalk(b->left, summe);
    if (b->right != nullptr)
        gleicheGliederWalk(b->right, summe);
}

bool TSimpTermTree::summeSammeln(TBinTreeNode*& b)
{
    std::vector<TMonom> monome;
    TBasen basen;
    if (!summandenLesen(b, 1, monome, basen, 0))
        return false;
    // The sums of the coefficients per power product, in the order of the
    // first summand of each; a product met twice means a change.
    bool aendern = false;
    TKleineTabelle<std::size_t> stelle;
    std::vector<TMonom> gesammelt;
    std::vector<long double> groesse;
    gesammelt.reserve(monome.size());
    groesse.reserve(monome.size());
    std::string schluessel;
    for (TMonom& m : monome) {
        aendern = aendern || m.umgeformt;
        schluessel.clear();
        for (const auto& [basis, exponent] : m.potenzen) {
            schluessel += basis;
            schluessel += '^';
            char ziffern[24];
            const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, exponent).ptr;
            schluessel.append(ziffern, ende);
            schluessel += ';';
        }
        if (const std::size_t* i = stelle.finden(schluessel)) {
            aendern = true;
            TMonom& ziel = gesammelt[*i];
            const long double summe = ziel.koeff + m.koeff;
            if (ziel.exakt && m.exakt && !(m.bleibtGanz(m.koeff) && ziel.bleibtGanz(summe)))
                ziel.q = ziel.exakterWert() + m.exakterWert();
            ziel.exakt = ziel.exakt && m.exakt;
            ziel.getippt = false;
            ziel.koeff = summe;
            groesse[*i] = std::max(groesse[*i], std::fabs(m.koeff));
        } else {
            stelle.aufnehmen(schluessel, gesammelt.size());
            groesse.push_back(std::fabs(m.koeff));
            gesammelt.push_back(std::move(m));
        }
    }
    if (!aendern)
        return false;

    TBinTreeNode* neu = nullptr;
    for (std::size_t i = 0; i < gesammelt.size(); ++i) {
        const TMonom& m = gesammelt[i];
        // An exact coefficient is written with its exact value; one made of
        // inexact leaves is an integer within its rounding or its value.
        const long double koeff =
            m.exakt ? (m.q ? gerundet(*m.q) : m.koeff) : ganzzahlRunden(m.koeff, groesse[i]);
        const int vorzeichen = m.exakt && m.q ? sgn(*m.q) : (koeff < 0 ? -1 : (koeff > 0 ? 1 : 0));
        if (vorzeichen == 0)
            continue;
        if (!std::isfinite(koeff)) {
            delete neu;
            simpFehlerSetzen(9);
            return true;
        }
        // the coefficient, then the powers, as a left-nested product
        const bool abziehen = neu != nullptr && vorzeichen < 0;
        TBinTreeNode* produkt = nullptr;
        if (m.exakt) {
            const mpq_class betrag = abziehen ? mpq_class(-m.exakterWert()) : m.exakterWert();
            if (betrag != 1 || m.potenzen.empty()) {
                produkt = simpexakt::exaktesBlatt(*this, betrag, !m.getippt);
                if (produkt == nullptr) {
                    delete neu;
                    simpFehlerSetzen(simpexakt::bereichsFehler(betrag));
                    return true;
                }
            }
        } else {
            const long double betrag = abziehen ? -koeff : koeff;
            if (betrag != 1 || m.potenzen.empty())
                produkt = betrag == std::trunc(betrag) ? extendKnoten(betrag) : ungenauesBlatt(betrag);
        }
        for (const auto& [basis, exponent] : m.potenzen) {
            TBinTreeNode* faktor = teilbaumKopie(*basen.finden(basis));
            if (exponent != 1)
                faktor = knotenBauen(faktor, "^", extendKnoten(static_cast<long double>(exponent)));
            produkt = produkt == nullptr ? faktor : knotenBauen(produkt, "*", faktor);
        }
        if (neu == nullptr)
            neu = produkt;
        else
            neu = knotenBauen(neu, abziehen ? "-" : "+", produkt);
    }
    if (neu == nullptr)
        neu = blattBauen("0");
    delete b;
    b = neu;
    if (gesund())
        operandenOrdnen(b);
    return true;
}

// ---------------------------------------------------------------------------
// Multiplying out a whole polynomial at once
// ---------------------------------------------------------------------------

namespace {

// A sparse polynomial in the variables of one term: a coefficient for every
// exponent vector (one exponent per variable, in the order the variables
// were met), multiplied through a hash map.
using TExponenten = std::vector<std::int32_t>;

struct TExponentenHash {
    std::size_t operator()(const TExponenten& e) const
    {
        std::uint64_t h = 1469598103934665603ULL;
        for (const std::int32_t x : e)
            h = (h ^ static_cast<std::uint32_t>(x)) * 1099511628211ULL;
        return static_cast<std::size_t>(h);
    }
};

template <class T>
using TPolynomVon = std::unordered_map<TExponenten, T, TExponentenHash>;
using TPolynom = TPolynomVon<long double>;
// with exact coefficients, for exact data whose 80-bit coefficients would
// not be exact
using TExaktesPolynom = TPolynomVon<mpq_class>;

// The coefficients of a polynomial with integer coefficients stay exact in
// 80 bits, and exact in the number text of a leaf, while the sum of their
// amounts stays below this.
constexpr long double ganzeKoeffizientenGrenze = 1e15L;

template <class T>
long double betragSumme(const TPolynomVon<T>& p)
{
    long double s = 0;
    (void)p;
    if constexpr (std::is_same_v<T, long double>)
        for (const auto& [e, k] : p)
            s += std::fabs(k);
    return s;
}

// No polynomial grows beyond this many monomials on the direct way.
constexpr std::size_t groessteMonomzahl = 200000;
// nor its exponents beyond this
constexpr std::int32_t groessterPolynomExponent = 10000;
// The direct way is taken for polynomials with this many monomials, or
// terms with this many nodes: the passes need much more work for them.
constexpr std::size_t direktAbMonomen = 6;
constexpr int direktAbKnoten = 20;
// A polynomial part of a larger term is multiplied out at once from this
// many monomials: the passes would multiply it out summand by summand,
// with work that grows with the square of its length.
constexpr std::size_t direktTeilAbMonomen = 20;
// A quotient of polynomials in one variable whose denominator has this many
// monomials is built at once: the passes would factor the long denominator
// summand by summand and multiply it out again, with work that grows with
// the cube of its length.
constexpr std::size_t direktQuotientAbMonomen = 32;

template <class T>
void angleichen(TPolynomVon<T>& p, std::size_t variablen)
{
    if (p.empty() || p.begin()->first.size() == variablen)
        return;
    TPolynomVon<T> neu;
    neu.reserve(p.size());
    for (auto& [e, k] : p) {
        TExponenten f = e;
        f.resize(variablen, 0);
        neu.emplace(std::move(f), k);
    }
    p = std::move(neu);
}

// The largest exponent of each variable in p, into h (one entry per
// variable); false where a monomial has another number of variables or a
// negative exponent.
template <class X>
bool hoechsteExponenten(const TPolynomVon<X>& p, TExponenten& h)
{
    for (const auto& [e, k] : p) {
        if (e.size() != h.size())
            return false;
        for (std::size_t i = 0; i < h.size(); ++i) {
            if (e[i] < 0)
                return false;
            h[i] = std::max(h[i], e[i]);
        }
    }
    return true;
}

// The product of two long polynomials whose exponents fill a small grid
// (those in one variable above all): the coefficients are summed in an
// array indexed by the position in the grid instead of a map keyed by the
// exponents, with no exponent vector made for a pair of monomials, and the
// map holds room for the monomials of the result rather than for every
// pair. The pairs are taken in the same order and each coefficient is
// summed from 0 in the same sequence: the coefficients are the same to the
// last bit. False where the grid is no smaller than the pairs (the map is
// taken then); gelungen is the answer otherwise.
template <class T>
bool imGitterMultiplizieren(const TPolynomVon<T>& a, const TPolynomVon<T>& c,
                            TPolynomVon<T>& ergebnis, bool& gelungen)
{
    // (shorter products take the map: they cost little either way)
    constexpr std::size_t abPaaren = 1024;
    const std::size_t paare = a.size() * c.size();
    if (paare < abPaaren)
        return false;
    const std::size_t n = a.begin()->first.size();
    TExponenten hoechsteA(n, 0);
    TExponenten hoechsteC(n, 0);
    if (!hoechsteExponenten(a, hoechsteA) || !hoechsteExponenten(c, hoechsteC))
        return false;
    // an exponent beyond the bound: the map would stop at the first pair
    // reaching it
    std::vector<std::size_t> schritt(n, 1);
    std::size_t groesse = 1;
    for (std::size_t i = n; i-- > 0;) {
        const std::int64_t d = static_cast<std::int64_t>(hoechsteA[i]) + hoechsteC[i];
        if (d > groessterPolynomExponent) {
            gelungen = false;
            return true;
        }
        schritt[i] = groesse;
        groesse *= static_cast<std::size_t>(d) + 1;
        if (groesse > paare)
            return false;
    }
    auto stellen = [&](const TPolynomVon<T>& p, std::vector<std::size_t>& stelle,
                       std::vector<T>& koeff, std::vector<const TExponenten*>& exponenten) {
        stelle.reserve(p.size());
        koeff.reserve(p.size());
        exponenten.reserve(p.size());
        for (const auto& [e, k] : p) {
            std::size_t s = 0;
            for (std::size_t i = 0; i < n; ++i)
                s += static_cast<std::size_t>(e[i]) * schritt[i];
            stelle.push_back(s);
            koeff.push_back(k);
            exponenten.push_back(&e);
        }
    };
    std::vector<std::size_t> stelleA, stelleC;
    std::vector<T> koeffA, koeffC;
    std::vector<const TExponenten*> exponentenA, exponentenC;
    stellen(a, stelleA, koeffA, exponentenA);
    stellen(c, stelleC, koeffC, exponentenC);
    std::vector<T> summe(groesse, T(0));
    std::vector<char> belegt(groesse, 0);
    // the first pair of every monomial of the result, in the order met
    std::vector<std::pair<std::size_t, std::size_t>> erste;
    for (std::size_t i = 0; i < stelleA.size(); ++i) {
        for (std::size_t j = 0; j < stelleC.size(); ++j) {
            const std::size_t s = stelleA[i] + stelleC[j];
            if (belegt[s] == 0) {
                belegt[s] = 1;
                erste.emplace_back(i, j);
            }
            summe[s] += koeffA[i] * koeffC[j];
        }
    }
    ergebnis.reserve(erste.size());
    for (const auto& [i, j] : erste) {
        TExponenten e(n);
        for (std::size_t v = 0; v < n; ++v)
            e[v] = (*exponentenA[i])[v] + (*exponentenC[j])[v];
        ergebnis.emplace(std::move(e), summe[stelleA[i] + stelleC[j]]);
    }
    gelungen = ergebnis.size() <= groessteMonomzahl;
    return true;
}

// The work of the long products computed on this thread (kept answers
// cost nothing), in frames of the simplifier's walks (about 50 ns each):
// the reading of polynomials counts it to the running simplification (see
// TPolynomLeser::produktZaehlen). Products of fewer pairs of monomials
// than langesProdukt, which school terms consist of, count nothing. A
// power stops between its products once the count is past
// produktSchrittGrenze, and says so in produktAbgebrochen: its answer
// then depends on the budget of the moment and is not kept.
thread_local std::uint64_t produktSchritte = 0;
thread_local std::uint64_t produktSchrittGrenze = std::numeric_limits<std::uint64_t>::max();
thread_local bool produktAbgebrochen = false;
constexpr std::size_t langesProdukt = 4096;

void produktArbeit(long double paare, long double schritte)
{
    if (paare >= static_cast<long double>(langesProdukt))
        produktSchritte += static_cast<std::uint64_t>(std::min(schritte, 1e15L));
}

bool produktGrenzeErreicht()
{
    if (produktSchritte <= produktSchrittGrenze)
        return false;
    produktAbgebrochen = true;
    return true;
}

// The product of two long polynomials in at most four variables whose
// exponents are not negative, beyond the grid (powers of x-t): each
// exponent vector is packed into one number of 16 bits per variable, so a
// pair of monomials adds two numbers and finds its sum in a small table of
// the monomials of the result, instead of making, hashing and finding an
// exponent vector in a map as large as the pairs. The coefficients are
// summed with addieren(summe, ka, kc) from 0 in the order of the pairs, and
// the map gets the monomials in the order they are first met: the same
// coefficients to the last bit. A short product's map has room for every
// pair, as the map of the pairs had, so that it is the same map, in the same
// order; a long one's (langesProdukt) room for its monomials only, as in
// the grid: the buckets of 10^6 pairs of (x-t)^1000+x squared, cleared and
// copied with each of its 3003 monomials, took a third of the click.
// False where a or c is no such polynomial; gelungen is the answer
// otherwise.
template <class X, class Addieren>
bool gepacktMultiplizieren(const TPolynomVon<X>& a, const TPolynomVon<X>& c, TPolynomVon<X>& ergebnis,
                           bool& gelungen, Addieren addieren)
{
    constexpr std::size_t hoechstensVariablen = 4;
    constexpr unsigned bitsJeVariable = 16;
    if (a.empty() || c.empty())
        return false;
    const std::size_t n = a.begin()->first.size();
    if (n == 0 || n > hoechstensVariablen)
        return false;
    TExponenten hoechsteA(n, 0);
    TExponenten hoechsteC(n, 0);
    if (!hoechsteExponenten(a, hoechsteA) || !hoechsteExponenten(c, hoechsteC))
        return false;
    // an exponent beyond the bound: the map would stop at the first pair
    // reaching it
    for (std::size_t i = 0; i < n; ++i) {
        if (static_cast<std::int64_t>(hoechsteA[i]) + hoechsteC[i] > groessterPolynomExponent) {
            gelungen = false;
            return true;
        }
    }
    // (every sum stays below 2^16: the packed numbers add without carry)
    auto packen = [n](const TPolynomVon<X>& p, std::vector<std::uint64_t>& schluessel,
                      std::vector<const X*>& koeff, std::vector<const TExponenten*>& exponenten) {
        schluessel.reserve(p.size());
        koeff.reserve(p.size());
        exponenten.reserve(p.size());
        for (const auto& [e, k] : p) {
            std::uint64_t s = 0;
            for (std::size_t i = 0; i < n; ++i)
                s |= static_cast<std::uint64_t>(e[i]) << (bitsJeVariable * i);
            schluessel.push_back(s);
            koeff.push_back(&k);
            exponenten.push_back(&e);
        }
    };
    std::vector<std::uint64_t> schluesselA, schluesselC;
    std::vector<const X*> koeffA, koeffC;
    std::vector<const TExponenten*> exponentenA, exponentenC;
    packen(a, schluesselA, koeffA, exponentenA);
    packen(c, schluesselC, koeffC, exponentenC);
    // open addressing, at most half full: the place of a monomial in summe
    constexpr std::uint32_t frei = std::numeric_limits<std::uint32_t>::max();
    std::size_t kapazitaet = 1024;
    while (kapazitaet < 2 * (a.size() + c.size()))
        kapazitaet *= 2;
    std::vector<std::uint64_t> tabelleSchluessel(kapazitaet);
    std::vector<std::uint32_t> tabellePlatz(kapazitaet, frei);
    const auto fach = [](std::uint64_t s, std::size_t maske) {
        return static_cast<std::size_t>((s * 0x9E3779B97F4A7C15ULL) >> 20) & maske;
    };
    std::vector<X> summe;
    // the first pair of every monomial of the result, in the order met
    std::vector<std::pair<std::uint32_t, std::uint32_t>> erste;
    for (std::size_t i = 0; i < schluesselA.size(); ++i) {
        for (std::size_t j = 0; j < schluesselC.size(); ++j) {
            const std::uint64_t s = schluesselA[i] + schluesselC[j];
            std::size_t maske = kapazitaet - 1;
            std::size_t f = fach(s, maske);
            while (tabellePlatz[f] != frei && tabelleSchluessel[f] != s)
                f = (f + 1) & maske;
            if (tabellePlatz[f] == frei) {
                if (2 * (summe.size() + 1) > kapazitaet) {
                    // twice the room, every monomial placed anew
                    kapazitaet *= 2;
                    maske = kapazitaet - 1;
                    std::vector<std::uint64_t> neueSchluessel(kapazitaet);
                    std::vector<std::uint32_t> neuePlaetze(kapazitaet, frei);
                    for (std::size_t alt = 0; alt < tabellePlatz.size(); ++alt) {
                        if (tabellePlatz[alt] == frei)
                            continue;
                        std::size_t g = fach(tabelleSchluessel[alt], maske);
                        while (neuePlaetze[g] != frei)
                            g = (g + 1) & maske;
                        neueSchluessel[g] = tabelleSchluessel[alt];
                        neuePlaetze[g] = tabellePlatz[alt];
                    }
                    tabelleSchluessel.swap(neueSchluessel);
                    tabellePlatz.swap(neuePlaetze);
                    f = fach(s, maske);
                    while (tabellePlatz[f] != frei)
                        f = (f + 1) & maske;
                }
                tabelleSchluessel[f] = s;
                tabellePlatz[f] = static_cast<std::uint32_t>(summe.size());
                summe.emplace_back(0);
                erste.emplace_back(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j));
            }
            addieren(summe[tabellePlatz[f]], *koeffA[i], *koeffC[j]);
        }
    }
    ergebnis.reserve(a.size() * c.size() >= langesProdukt ? erste.size() : a.size() * c.size());
    for (std::size_t k = 0; k < erste.size(); ++k) {
        const auto [i, j] = erste[k];
        TExponenten e(n);
        for (std::size_t v = 0; v < n; ++v)
            e[v] = (*exponentenA[i])[v] + (*exponentenC[j])[v];
        ergebnis.emplace(std::move(e), std::move(summe[k]));
    }
    gelungen = ergebnis.size() <= groessteMonomzahl;
    return true;
}

template <class T>
bool polynomProduktRechnen(const TPolynomVon<T>& a, const TPolynomVon<T>& c, TPolynomVon<T>& ergebnis)
{
    ergebnis.clear();
    if (a.size() * c.size() > groessteMonomzahl * 8)
        return false;
    const auto paare = static_cast<long double>(a.size() * c.size());
    if (bool gelungen = false; imGitterMultiplizieren(a, c, ergebnis, gelungen)) {
        // (a pair costs a few nanoseconds in the grid)
        produktArbeit(paare, paare / 16);
        return gelungen;
    }
    if (bool gelungen = false; gepacktMultiplizieren(a, c, ergebnis, gelungen, [](T& s, const T& x, const T& y) {
            s += x * y;
        })) {
        produktArbeit(paare, paare / 4);
        return gelungen;
    }
    // (a pair makes, hashes and finds its exponent vector in the map:
    // 10^6 pairs of (x-t)^1000+x squared 0,23 s)
    produktArbeit(paare, paare * 4);
    ergebnis.reserve(a.size() * c.size());
    for (const auto& [ea, ka] : a) {
        for (const auto& [ec, kc] : c) {
            TExponenten e(ea.size());
            for (std::size_t i = 0; i < e.size(); ++i) {
                e[i] = ea[i] + ec[i];
                if (e[i] > groessterPolynomExponent)
                    return false;
            }
            ergebnis[std::move(e)] += ka * kc;
        }
    }
    return ergebnis.size() <= groessteMonomzahl;
}

// The same monomials in the same order: a product sums its terms in the
// order of its factors, so only then is it the same to the last bit.
template <class T>
bool gleicheFolge(const TPolynomVon<T>& p, const TPolynomVon<T>& q)
{
    return p.size() == q.size() &&
           std::equal(p.begin(), p.end(), q.begin(), [](const auto& m, const auto& n) {
               if constexpr (std::is_same_v<T, long double>)
                   return m.first == n.first && m.second == n.second &&
                          std::signbit(m.second) == std::signbit(n.second);
               else
                   return m.first == n.first && m.second == n.second;
           });
}

// The last `behalten` long products, kept with their answers: a kept
// answer is the map computed then, coefficients and monomials in the same
// order, so it is given only for factors whose monomials come in the same
// order as then. rechnen(a, c, ergebnis) computes a product.
template <class P, std::size_t behalten, class Rechnen>
bool gemerktesProdukt(const P& a, const P& c, P& ergebnis, Rechnen rechnen)
{
    struct TLetztes {
        P a;
        P c;
        bool gelungen = false;
        P ergebnis;
    };
    thread_local std::array<TLetztes, behalten> letzte;
    thread_local std::size_t naechstes = 0;
    for (const TLetztes& l : letzte) {
        if (gleicheFolge(l.a, a) && gleicheFolge(l.c, c)) {
            ergebnis.clear();
            if (l.gelungen)
                ergebnis = l.ergebnis;
            return l.gelungen;
        }
    }
    const bool gelungen = rechnen(a, c, ergebnis);
    if (produktAbgebrochen)
        return gelungen;
    TLetztes& l = letzte[naechstes];
    naechstes = (naechstes + 1) % behalten;
    l.a = a;
    l.c = c;
    l.gelungen = gelungen;
    l.ergebnis = gelungen ? ergebnis : P();
    return gelungen;
}

// Every simplification reads the polynomial parts of its term again, and a
// run simplifies the same part many times (the degree tests, the passes,
// the solver's rewritings): the product of two powers of degree 1000 would
// be multiplied out anew each time. The last few long products are kept
// with their answers, as the powers are below.
template <class T>
bool polynomProdukt(const TPolynomVon<T>& a, const TPolynomVon<T>& c, TPolynomVon<T>& ergebnis)
{
    // (short products cost less than looking them up)
    constexpr std::size_t merkenAbPaaren = 4096;
    if (a.size() * c.size() < merkenAbPaaren)
        return polynomProduktRechnen(a, c, ergebnis);
    return gemerktesProdukt<TPolynomVon<T>, 4>(
        a, c, ergebnis, [](const TPolynomVon<T>& x, const TPolynomVon<T>& y, TPolynomVon<T>& e) {
            return polynomProduktRechnen(x, y, e);
        });
}

// Exact products are taken with integer coefficients over one common
// denominator: a product of rationals would reduce every partial product
// and every partial sum with a gcd, the integers reduce each coefficient of
// the result once. The coefficients come out the same, as a rational has
// one reduced form.
struct TGanzesPolynom {
    TPolynomVon<mpz_class> zaehler;
    mpz_class nenner = 1;
};

TGanzesPolynom ganzesPolynom(const TExaktesPolynom& p)
{
    TGanzesPolynom g;
    for (const auto& [e, q] : p)
        mpz_lcm(g.nenner.get_mpz_t(), g.nenner.get_mpz_t(), q.get_den_mpz_t());
    g.zaehler.reserve(p.size());
    for (const auto& [e, q] : p)
        g.zaehler.emplace(e, q.get_num() * (g.nenner / q.get_den()));
    return g;
}

// z / nenner reduced, where nenner = 2^zweien * 5^fuenfen: the common
// factor is read from the twos and fives of z, without a gcd of the long
// numbers (the one reduced form, as canonicalize gives it).
mpq_class dezimalGekuerzt(const mpz_class& z, const mpz_class& nenner, mp_bitcnt_t zweien, mp_bitcnt_t fuenfen)
{
    if (z == 0)
        return mpq_class(0);
    const mp_bitcnt_t z2 = std::min(zweien, mpz_scan1(z.get_mpz_t(), 0));
    mpz_class rest;
    mpz_fdiv_q_2exp(rest.get_mpz_t(), z.get_mpz_t(), z2);
    const mpz_class fuenf = 5;
    mp_bitcnt_t z5 = 0;
    if (fuenfen > 0 && mpz_divisible_ui_p(rest.get_mpz_t(), 5) != 0) {
        mpz_class ohne;
        z5 = mpz_remove(ohne.get_mpz_t(), rest.get_mpz_t(), fuenf.get_mpz_t());
        if (z5 <= fuenfen) {
            rest = std::move(ohne);
        } else {
            // (no more fives than nenner has)
            z5 = fuenfen;
            mpz_class p;
            mpz_ui_pow_ui(p.get_mpz_t(), 5, z5);
            mpz_divexact(rest.get_mpz_t(), rest.get_mpz_t(), p.get_mpz_t());
        }
    }
    mpq_class q;
    q.get_num() = std::move(rest);
    mpz_fdiv_q_2exp(q.get_den_mpz_t(), nenner.get_mpz_t(), z2);
    if (z5 > 0) {
        mpz_class p;
        mpz_ui_pow_ui(p.get_mpz_t(), 5, z5);
        mpz_divexact(q.get_den_mpz_t(), q.get_den_mpz_t(), p.get_mpz_t());
    }
    return q;
}

TExaktesPolynom rationalesPolynom(const TGanzesPolynom& g)
{
    TExaktesPolynom p;
    p.reserve(g.zaehler.size());
    // decimal data have a denominator of twos and fives
    const mp_bitcnt_t zweien = mpz_scan1(g.nenner.get_mpz_t(), 0);
    mpz_class rest;
    mpz_fdiv_q_2exp(rest.get_mpz_t(), g.nenner.get_mpz_t(), zweien);
    const mpz_class fuenf = 5;
    const mp_bitcnt_t fuenfen = mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), fuenf.get_mpz_t());
    const bool dezimal = rest == 1 && g.zaehler.size() >= 16;
    for (const auto& [e, z] : g.zaehler) {
        if (dezimal) {
            p.emplace(e, dezimalGekuerzt(z, g.nenner, zweien, fuenfen));
            continue;
        }
        mpq_class q(z, g.nenner);
        q.canonicalize();
        p.emplace(e, std::move(q));
    }
    return p;
}

std::size_t groessteLimbzahl(const TGanzesPolynom& g)
{
    std::size_t n = 0;
    for (const auto& [e, z] : g.zaehler)
        n = std::max(n, mpz_size(z.get_mpz_t()));
    return n;
}

// The work of one exact product is counted in products of machine words
// (plus a share for the bookkeeping of every pair of monomials) and bounded
// before it is done: a product beyond this takes some tenths of a second,
// and a power is built in products that grow fourfold and more from one to
// the next, so a reading never does much more than this. A polynomial
// beyond it is not multiplied out exactly; the term keeps its form (its
// value, and every verdict on it, stay those of the term itself).
constexpr long double exakteProduktArbeitGrenze = 5e8L;

// The coefficients of a polynomial in one variable with at least 16
// monomials, densely by their exponent (k[i] of x^i), where that vector is
// at most a few times as long as the map; empty otherwise.
std::vector<mpz_class> dichteKoeffizienten(const TGanzesPolynom& g)
{
    constexpr std::size_t abMonomen = 16;
    if (g.zaehler.size() < abMonomen)
        return {};
    std::int64_t grad = 0;
    for (const auto& [e, z] : g.zaehler) {
        if (e.size() != 1 || e[0] < 0)
            return {};
        grad = std::max<std::int64_t>(grad, e[0]);
    }
    if (grad >= 4 * static_cast<std::int64_t>(g.zaehler.size()))
        return {};
    std::vector<mpz_class> k(static_cast<std::size_t>(grad) + 1);
    for (const auto& [e, z] : g.zaehler)
        k[static_cast<std::size_t>(e[0])] = z;
    return k;
}

// a*c in one variable as one product of packed numbers
// (polynomQ::produktGanz) instead of a product of every pair of monomials.
// The map gets the same monomials in the same order as the products of
// pairs would give it: each exponent the sums of pairs reach, in the order
// they first reach it, the zeros of cancelling pairs included.
// nullopt where a or c is no such polynomial; false where the product's
// degree is beyond groessterPolynomExponent.
std::optional<bool> dichtesProdukt(const TGanzesPolynom& a, const TGanzesPolynom& c, TGanzesPolynom& ergebnis)
{
    const std::vector<mpz_class> ka = dichteKoeffizienten(a);
    if (ka.empty())
        return std::nullopt;
    const std::vector<mpz_class> kc = dichteKoeffizienten(c);
    if (kc.empty())
        return std::nullopt;
    if (ka.size() + kc.size() - 2 > static_cast<std::size_t>(groessterPolynomExponent))
        return false;
    std::vector<mpz_class> k = polynomQ::produktGanz(ka, kc);
    std::vector<char> erreicht(k.size(), 0);
    std::vector<std::int32_t> folge;
    folge.reserve(k.size());
    for (const auto& [ea, za] : a.zaehler)
        for (const auto& [ec, zc] : c.zaehler) {
            const std::int32_t s = ea[0] + ec[0];
            if (erreicht[static_cast<std::size_t>(s)] == 0) {
                erreicht[static_cast<std::size_t>(s)] = 1;
                folge.push_back(s);
            }
        }
    ergebnis.zaehler.reserve(folge.size());
    for (const std::int32_t s : folge)
        ergebnis.zaehler.emplace(TExponenten{s}, std::move(k[static_cast<std::size_t>(s)]));
    return true;
}

bool polynomProdukt(const TGanzesPolynom& a, const TGanzesPolynom& c, TGanzesPolynom& ergebnis)
{
    ergebnis.zaehler.clear();
    if (a.zaehler.size() * c.zaehler.size() > groessteMonomzahl * 8)
        return false;
    const long double paare = static_cast<long double>(a.zaehler.size()) *
                              static_cast<long double>(c.zaehler.size());
    const long double worte = static_cast<long double>(groessteLimbzahl(a)) *
                              static_cast<long double>(groessteLimbzahl(c));
    // (a bound on what a product of every pair would cost: a packed product
    // costs far less, but the bound decides which polynomials are
    // multiplied out, and so the form of every result beyond it)
    if (paare * (worte + 64) > exakteProduktArbeitGrenze)
        return false;
    if (const std::optional<bool> dicht = dichtesProdukt(a, c, ergebnis)) {
        // (one product of packed numbers)
        produktArbeit(paare, paare / 16);
        if (!*dicht)
            return false;
        ergebnis.nenner = a.nenner * c.nenner;
        return ergebnis.zaehler.size() <= groessteMonomzahl;
    }
    if (bool gelungen = false;
        gepacktMultiplizieren(a.zaehler, c.zaehler, ergebnis.zaehler, gelungen,
                              [](mpz_class& s, const mpz_class& x, const mpz_class& y) {
                                  mpz_addmul(s.get_mpz_t(), x.get_mpz_t(), y.get_mpz_t());
                              })) {
        produktArbeit(paare, paare * (worte + 16) / 32);
        if (!gelungen)
            return false;
        ergebnis.nenner = a.nenner * c.nenner;
        return true;
    }
    // (10^6 pairs of (x-t)^1000+x squared, of 16 words each, 0,45 s)
    produktArbeit(paare, paare * (worte + 64) / 32);
    ergebnis.zaehler.reserve(a.zaehler.size() * c.zaehler.size());
    for (const auto& [ea, ka] : a.zaehler) {
        for (const auto& [ec, kc] : c.zaehler) {
            TExponenten e(ea.size());
            for (std::size_t i = 0; i < e.size(); ++i) {
                e[i] = ea[i] + ec[i];
                if (e[i] > groessterPolynomExponent)
                    return false;
            }
            mpz_class& k = ergebnis.zaehler[std::move(e)];
            mpz_addmul(k.get_mpz_t(), ka.get_mpz_t(), kc.get_mpz_t());
        }
    }
    ergebnis.nenner = a.nenner * c.nenner;
    return ergebnis.zaehler.size() <= groessteMonomzahl;
}

bool exaktesProduktRechnen(const TExaktesPolynom& a, const TExaktesPolynom& c,
                           TExaktesPolynom& ergebnis)
{
    ergebnis.clear();
    TGanzesPolynom g;
    if (!polynomProdukt(ganzesPolynom(a), ganzesPolynom(c), g))
        return false;
    ergebnis = rationalesPolynom(g);
    return true;
}

// The degree tests of one click each simplify a copy of the term, and each
// copy multiplies the same long factors out again: the last few long exact
// products are kept with their answers, as the 80-bit ones above.
bool polynomProdukt(const TExaktesPolynom& a, const TExaktesPolynom& c, TExaktesPolynom& ergebnis)
{
    // (short products cost less than looking them up; a long polynomial
    // times a number or a linear factor is kept as well: its long exact
    // coefficients are each reduced with a gcd)
    constexpr std::size_t merkenAbPaaren = 1000;
    if (a.size() * c.size() < merkenAbPaaren)
        return exaktesProduktRechnen(a, c, ergebnis);
    return gemerktesProdukt<TExaktesPolynom, 8>(a, c, ergebnis, exaktesProduktRechnen);
}

// Whether p^n by squaring is refused by one of its products, told before
// any of them is done, where p has two monomials: every power p^k then has
// exactly k+1 (their exponents differ, whatever the coefficients), so the
// sizes and exponents each product meets are known. (2+v)^5000 needs the
// square of p^2048, beyond the number of pairs, after 2,4 million products
// of monomials that would all be lost.
bool binomPotenzAbgelehnt(const TPolynom& p, std::int64_t n)
{
    if (p.size() != 2)
        return false;
    std::int64_t hoechster = 0;
    for (const auto& [e, k] : p)
        for (const std::int32_t x : e)
            hoechster = std::max<std::int64_t>(hoechster, x);
    // a product of p^a and p^b as polynomProdukt checks it
    auto abgelehnt = [&](std::int64_t a, std::int64_t b) {
        const auto paare = static_cast<long double>(a + 1) * static_cast<long double>(b + 1);
        return paare > static_cast<long double>(groessteMonomzahl * 8) ||
               (a + b) * hoechster > groessterPolynomExponent ||
               a + b + 1 > static_cast<std::int64_t>(groessteMonomzahl);
    };
    std::int64_t g = 0;
    std::int64_t basis = 1;
    while (true) {
        if (n & 1) {
            if (abgelehnt(g, basis))
                return true;
            g += basis;
        }
        n >>= 1;
        if (n == 0)
            return false;
        if (abgelehnt(basis, basis))
            return true;
        basis *= 2;
    }
}

// p^n by squaring
bool polynomPotenzRechnen(const TPolynom& p, std::int64_t n, std::size_t variablen,
                          TPolynom& ergebnis)
{
    if (binomPotenzAbgelehnt(p, n))
        return false;
    TPolynom basis = p;
    TPolynom g;
    g.emplace(TExponenten(variablen, 0), 1.0L);
    TPolynom hilfe;
    while (true) {
        if (produktGrenzeErreicht())
            return false;
        if (n & 1) {
            if (!polynomProdukt(g, basis, hilfe))
                return false;
            g.swap(hilfe);
        }
        n >>= 1;
        if (n == 0)
            break;
        if (produktGrenzeErreicht())
            return false;
        if (!polynomProdukt(basis, basis, hilfe))
            return false;
        basis.swap(hilfe);
    }
    ergebnis = std::move(g);
    return true;
}

// The work of the last product of p^n by squaring, the square of p^(n/2),
// told before any of it is done: the coefficients of a power p^k are at
// most the k-th power of the sum of the amounts of those of p, and it has
// at most as many monomials as there are exponent vectors of its degree
// and as there are ways to pick k of the monomials of p.
long double potenzArbeit(const TGanzesPolynom& basis, std::int64_t n)
{
    const auto k = static_cast<long double>(n / 2);
    if (k < 1 || basis.zaehler.empty())
        return 0;
    mpz_class summe = 0;
    TExponenten grad;
    for (const auto& [e, z] : basis.zaehler) {
        summe += abs(z);
        grad.resize(std::max(grad.size(), e.size()), 0);
        for (std::size_t i = 0; i < e.size(); ++i)
            grad[i] = std::max(grad[i], e[i]);
    }
    long exponent = 0;
    const double mantisse = mpz_get_d_2exp(&exponent, summe.get_mpz_t());
    const long double bits = k * (std::log2(static_cast<long double>(mantisse)) + exponent);
    const long double worte = bits / 64 + 1;
    long double gitter = 1;
    for (const std::int32_t g : grad)
        gitter *= k * g + 1;
    // C(k+m-1, m-1), as far as it stays below the grid
    const auto m = static_cast<long double>(basis.zaehler.size());
    long double auswahl = 1;
    for (long double i = 1; i < m && auswahl < gitter; ++i)
        auswahl = auswahl * (k + i) / i;
    const long double monome = std::min(gitter, auswahl);
    return monome * monome * (worte * worte + 64);
}

// exactly: in integers until the end
bool polynomPotenzRechnen(const TExaktesPolynom& p, std::int64_t n, std::size_t variablen,
                          TExaktesPolynom& ergebnis)
{
    TGanzesPolynom basis = ganzesPolynom(p);
    if (potenzArbeit(basis, n) > exakteProduktArbeitGrenze)
        return false;
    TGanzesPolynom g;
    g.zaehler.emplace(TExponenten(variablen, 0), mpz_class(1));
    TGanzesPolynom hilfe;
    while (true) {
        if (produktGrenzeErreicht())
            return false;
        if (n & 1) {
            if (!polynomProdukt(g, basis, hilfe))
                return false;
            std::swap(g, hilfe);
        }
        n >>= 1;
        if (n == 0)
            break;
        if (produktGrenzeErreicht())
            return false;
        if (!polynomProdukt(basis, basis, hilfe))
            return false;
        std::swap(basis, hilfe);
    }
    ergebnis = rationalesPolynom(g);
    return true;
}

// The same large powers are read again by every run of the simplifier over
// a term and its derivatives (p^n and p^(n-1) in turn): the last few large
// ones are kept, with their answers.
template <class T>
bool polynomPotenz(const TPolynomVon<T>& p, std::int64_t n, std::size_t variablen,
                   TPolynomVon<T>& ergebnis)
{
    struct TLetzte {
        TPolynomVon<T> basis;
        std::int64_t n = 0;
        std::size_t variablen = 0;
        bool gelungen = false;
        TPolynomVon<T> ergebnis;
    };
    constexpr std::size_t behalten = 8;
    thread_local std::array<TLetzte, behalten> letzte;
    thread_local std::size_t naechste = 0;
    for (const TLetzte& l : letzte) {
        if (l.n == n && l.variablen == variablen && l.basis == p) {
            if (l.gelungen)
                ergebnis = l.ergebnis;
            return l.gelungen;
        }
    }
    const bool gelungen = polynomPotenzRechnen(p, n, variablen, ergebnis);
    // (small powers cost less than looking them up; one cut short by the
    // budget of the moment is not kept)
    if (n * static_cast<std::int64_t>(p.size()) >= 256 && !produktAbgebrochen) {
        TLetzte& l = letzte[naechste];
        naechste = (naechste + 1) % behalten;
        l.basis = p;
        l.n = n;
        l.variablen = variablen;
        l.gelungen = gelungen;
        l.ergebnis = gelungen ? ergebnis : TPolynomVon<T>();
    }
    return gelungen;
}

} // namespace

// The polynomial of b: numbers, variables, sums, differences, products and
// powers with positive integer exponents (of a sum only with binomial
// expansion on); false for any other term.
class TSimpTermTree::TPolynomLeser {
public:
    explicit TPolynomLeser(TSimpTermTree& baum) : baum_(baum) {}

    // T long double: the 80-bit coefficients (nurGanze, zuGross and
    // ungenaueBlaetter tell whether they are exact); T mpq_class: the exact
    // ones, for a term without inexact leaves.
    template <class T>
    bool lesen(const TBinTreeNode* b, TPolynomVon<T>& p, int tiefe)
    {
        if (b == nullptr || tiefe > maxRekursionsTiefe)
            return false;
        ++knoten;
        long double z = 0;
        const K k = baum_.kind(b);
        if (b->left == nullptr && b->right == nullptr) {
            if (baum_.istZahl(b, z)) {
                p.clear();
                if constexpr (std::is_same_v<T, long double>) {
                    // (a leaf of more digits than 80 bits hold is no
                    // whole number, whatever its 80-bit value)
                    if (!baum_.exakteZahl(b))
                        ungenaueBlaetter = true;
                    else if (z != std::trunc(z) || TTermTree::langeZahl(knotenText(b)))
                        nurGanze = false;
                    p.emplace(TExponenten(variablen.size(), 0), z);
                } else {
                    const std::optional<mpq_class> q = simpexakt::blattWert(baum_, b);
                    if (!q)
                        return false;
                    p.emplace(TExponenten(variablen.size(), 0), *q);
                }
                return std::isfinite(z);
            }
            if (k != K::variable)
                return false;
            const std::string& name = knotenText(b);
            std::size_t i = 0;
            while (i < variablen.size() && variablen[i] != name)
                ++i;
            if (i == variablen.size())
                variablen.push_back(name);
            TExponenten e(variablen.size(), 0);
            e[i] = 1;
            p.clear();
            p.emplace(std::move(e), T(1));
            return true;
        }
        if (b->left == nullptr || b->right == nullptr)
            return false;
        TPolynomVon<T> links;
        TPolynomVon<T> rechts;
        switch (k) {
        case K::plus:
        case K::minus: {
            if (!lesen(b->left, links, tiefe + 1) || !lesen(b->right, rechts, tiefe + 1))
                return false;
            angleichen(links, variablen.size());
            angleichen(rechts, variablen.size());
            if (betragSumme(links) + betragSumme(rechts) >= ganzeKoeffizientenGrenze)
                zuGross = true;
            for (auto& [e, kr] : rechts) {
                if (k == K::minus)
                    links[e] -= kr;
                else
                    links[e] += kr;
            }
            p = std::move(links);
            return p.size() <= groessteMonomzahl;
        }
        case K::mal:
            if constexpr (!std::is_same_v<T, long double>) {
                if (exaktesProduktZuGross(b, tiefe))
                    return false;
            }
            if (!lesen(b->left, links, tiefe + 1) || !lesen(b->right, rechts, tiefe + 1))
                return false;
            angleichen(links, variablen.size());
            angleichen(rechts, variablen.size());
            if (betragSumme(links) * betragSumme(rechts) >= ganzeKoeffizientenGrenze)
                zuGross = true;
            return produktZaehlen([&] { return polynomProdukt(links, rechts, p); });
        case K::hoch: {
            std::int64_t n = 0;
            if (baum_.kind(b->left) == K::variable && tokenIst(b->right, "0")) {
                // x^0 is 1 (0^0 and the like keep the passes)
                p.clear();
                p.emplace(TExponenten(variablen.size(), 0), T(1));
                return true;
            }
            if (!baum_.istPositiveGanzeZahl(b->right, n) || n > groessterPolynomExponent)
                return false;
            // without binomial expansion only a power of a monomial
            if (!baum_.option.binomAufloesen && enthaeltSumme(b->left, tiefe + 1))
                return false;
            if (!lesen(b->left, links, tiefe + 1))
                return false;
            angleichen(links, variablen.size());
            // by squaring
            if (std::pow(betragSumme(links), static_cast<long double>(n)) >= ganzeKoeffizientenGrenze)
                zuGross = true;
            return produktZaehlen([&] { return polynomPotenz(links, n, variablen.size(), p); });
        }
        default: return false;
        }
    }

    // Runs rechnen, a product or power of the reading, and counts the work
    // of the long products it computes (produktSchritte) to the running
    // simplification; a power stops between its products where the work
    // left is spent. Past the bound the reading ends with error 61, as a
    // walk does. (The square of (x-t)^1000+x, multiplied out again for
    // each derivative, was done outside every bound of the click.)
    template <class F>
    bool produktZaehlen(F&& rechnen)
    {
        const std::uint64_t vorher = produktSchritte;
        const std::uint64_t rest = baum_.arbeitsGrenze_ - std::min(baum_.arbeitsGrenze_, baum_.arbeitsSchritte_);
        const std::uint64_t grenzeVorher = produktSchrittGrenze;
        const bool abgebrochenVorher = produktAbgebrochen;
        produktSchrittGrenze =
            std::min(grenzeVorher, rest > std::numeric_limits<std::uint64_t>::max() - vorher
                                       ? std::numeric_limits<std::uint64_t>::max()
                                       : vorher + rest);
        produktAbgebrochen = false;
        const bool gelungen = rechnen();
        produktSchrittGrenze = grenzeVorher;
        produktAbgebrochen = abgebrochenVorher;
        const std::uint64_t arbeit = produktSchritte - vorher;
        if (arbeit == 0)
            return gelungen;
        baum_.arbeitsSchritte_ = arbeit > std::numeric_limits<std::uint64_t>::max() - baum_.arbeitsSchritte_
                                     ? std::numeric_limits<std::uint64_t>::max()
                                     : baum_.arbeitsSchritte_ + arbeit;
        if (baum_.arbeitsSchritte_ > baum_.arbeitsGrenze_) {
            baum_.simpFehlerSetzen(fehlerArbeitsGrenze);
            return false;
        }
        return gelungen;
    }

    std::vector<std::string> variablen;
    // the nodes read
    int knoten = 0;
    // what the 80-bit reading met: a leaf that is not exact, an exact leaf
    // that is not an integer, coefficients that may have grown beyond
    // ganzeKoeffizientenGrenze
    bool ungenaueBlaetter = false;
    bool nurGanze = true;
    bool zuGross = false;

private:
    // What a factor of an exact product has at least: monomials, and machine
    // words of the largest numerator over the common denominator.
    struct TMindestens {
        long double monome = 0;
        long double worte = 0;
    };

    // For a power (a*x^k + c*x^m)^n of two monomials in one variable: it has
    // exactly n+1 monomials (the binomial ones, none cancels); a^n and c^n
    // are two of its coefficients, so the common denominator is at least
    // the n-th power of the larger reduced denominator of a and c, and the
    // numerator of the larger of a^n, c^n over it at least that times its
    // amount, and at least the n-th power of its own numerator. Nothing
    // known (0) for any other factor.
    TMindestens mindestens(const TBinTreeNode* f, int tiefe)
    {
        std::int64_t n = 0;
        if (f == nullptr || baum_.kind(f) != K::hoch || !baum_.istPositiveGanzeZahl(f->right, n) ||
            n > groessterPolynomExponent || (!baum_.option.binomAufloesen && enthaeltSumme(f->left, tiefe + 1)))
            return {};
        TPolynomLeser basisLeser(baum_);
        TExaktesPolynom basis;
        if (!basisLeser.lesen(f->left, basis, tiefe + 1) || basisLeser.variablen.size() != 1)
            return {};
        std::vector<const mpq_class*> koeffizienten;
        for (const auto& [e, q] : basis)
            if (q != 0)
                koeffizienten.push_back(&q);
        if (koeffizienten.size() != 2)
            return {};
        const auto log2Von = [](const mpz_class& z) {
            long exponent = 0;
            const double mantisse = mpz_get_d_2exp(&exponent, z.get_mpz_t());
            return std::log2(std::fabs(static_cast<long double>(mantisse))) + static_cast<long double>(exponent);
        };
        long double nenner = 0;
        long double betrag = -std::numeric_limits<long double>::infinity();
        long double zaehler = 0;
        for (const mpq_class* q : koeffizienten) {
            nenner = std::max(nenner, log2Von(q->get_den()));
            zaehler = std::max(zaehler, log2Von(q->get_num()));
            betrag = std::max(betrag, log2Von(q->get_num()) - log2Von(q->get_den()));
        }
        const long double bits = static_cast<long double>(n) * std::max(zaehler, nenner + betrag);
        TMindestens m;
        m.monome = static_cast<long double>(n) + 1;
        // (one bit less for the rounding of the logarithms)
        m.worte = std::max(0.0L, std::floor((bits - 1) / 64));
        return m;
    }

    // The exact product b = L*R is refused before its factors are read when
    // what they have at least already puts it beyond the work bound of
    // the product (see polynomProdukt): the reading would end there after
    // multiplying out the factors.
    bool exaktesProduktZuGross(const TBinTreeNode* b, int tiefe)
    {
        const TMindestens l = mindestens(b->left, tiefe + 1);
        if (l.monome == 0)
            return false;
        const TMindestens r = mindestens(b->right, tiefe + 1);
        return l.monome * r.monome * (l.worte * r.worte + 64) > exakteProduktArbeitGrenze;
    }

    bool enthaeltSumme(const TBinTreeNode* b, int tiefe) const
    {
        if (b == nullptr || tiefe > maxRekursionsTiefe)
            return b != nullptr;
        return istSummeOderDifferenz(baum_.kind(b)) || enthaeltSumme(b->left, tiefe + 1) ||
               enthaeltSumme(b->right, tiefe + 1);
    }

    TSimpTermTree& baum_;
};

bool TSimpTermTree::polynomDirektAusmultiplizieren(TBinTreeNode*& b)
{
    if (b == nullptr || !option.ausmultiplizieren || option.ergebnisTeilFaktorisieren ||
        b->left == nullptr)
        return false;
    // School-sized polynomials keep the way through the passes, whose
    // forms and random draws the results of the whole run depend on.
    if (polynomErsetzen(b, direktAbMonomen, direktAbKnoten))
        return true;
    polynomTeileAusmultiplizieren(b);
    return false;
}

bool TSimpTermTree::quotientDirektBilden(TBinTreeNode*& b)
{
    if (b == nullptr || !option.ausmultiplizieren || option.ergebnisTeilFaktorisieren ||
        kind(b) != K::geteilt || b->left == nullptr || b->right == nullptr)
        return false;
    TPolynomLeser nennerLeser(*this);
    TPolynom nenner;
    if (!nennerLeser.lesen(b->right, nenner, 0) || nenner.size() < direktQuotientAbMonomen ||
        nennerLeser.variablen.size() != 1)
        return false;
    TPolynomLeser zaehlerLeser(*this);
    TPolynom zaehler;
    if (!zaehlerLeser.lesen(b->left, zaehler, 0) || zaehlerLeser.variablen.size() > 1 ||
        (zaehlerLeser.variablen.size() == 1 && zaehlerLeser.variablen[0] != nennerLeser.variablen[0]))
        return false;
    // (0/q is left to the passes)
    if (std::all_of(zaehler.begin(), zaehler.end(), [](const auto& m) { return m.second == 0; }))
        return false;
    if (b->left->left != nullptr && !polynomErsetzen(b->left, 0, 0))
        return false;
    if (gesund())
        polynomErsetzen(b->right, 0, 0);
    return true;
}

void TSimpTermTree::polynomTeileAusmultiplizieren(TBinTreeNode*& b)
{
    if (b != nullptr && b->left != nullptr &&
        polynomTeileWalk(b) >= static_cast<std::int64_t>(direktTeilAbMonomen) && gesund())
        polynomErsetzen(b, direktTeilAbMonomen, std::numeric_limits<int>::max());
}

std::int64_t TSimpTermTree::polynomTeileWalk(TBinTreeNode*& b)
{
    if (b == nullptr)
        return 0;
    long double z = 0;
    if (b->left == nullptr && b->right == nullptr)
        return istZahl(b, z) || kind(b) == K::variable ? 1 : 0;
    const TTiefe tiefe(*this);
    if (tiefe.zuTief())
        return 0;
    const K k = kind(b);
    const std::int64_t links = polynomTeileWalk(b->left);
    const std::int64_t rechts = polynomTeileWalk(b->right);
    // At most this many monomials (more are not told apart).
    constexpr std::int64_t viele = 1000000;
    std::int64_t n = 0;
    if (links > 0 && rechts > 0) {
        if (istSummeOderDifferenz(k))
            return std::min(links + rechts, viele);
        if (k == K::mal)
            return std::min(links * rechts, viele);
        if (k == K::hoch && tokenIst(b->right, "0"))
            return 1;
        if (k == K::hoch && istPositiveGanzeZahl(b->right, n)) {
            std::int64_t m = 1;
            for (std::int64_t i = 0; i < n && m < viele && links > 1; ++i)
                m = std::min(m * links, viele);
            return m;
        }
    }
    // b is no polynomial: its largest polynomial parts are multiplied out
    // where they may be long.
    const auto lang = static_cast<std::int64_t>(direktTeilAbMonomen);
    if (links >= lang && gesund())
        polynomErsetzen(b->left, direktTeilAbMonomen, std::numeric_limits<int>::max());
    if (rechts >= lang && gesund())
        polynomErsetzen(b->right, direktTeilAbMonomen, std::numeric_limits<int>::max());
    return 0;
}

bool TSimpTermTree::polynomErsetzen(TBinTreeNode*& b, std::size_t abMonomen, int abKnoten)
{
    TPolynomLeser leser(*this);
    TPolynom p;
    if (!leser.lesen(b, p, 0))
        return false;
    if (p.size() < abMonomen && leser.knoten < abKnoten)
        return false;
    angleichen(p, leser.variablen.size());
    std::vector<std::pair<TExponenten, long double>> monome;
    monome.reserve(p.size());
    TExakteKoeffizienten exakt;
    // Exact data whose 80-bit coefficients are not exact (decimals, or
    // integers that may grow too large) are read again exactly.
    const bool exaktLesen = !leser.ungenaueBlaetter && (!leser.nurGanze || leser.zuGross);
    if (exaktLesen) {
        TPolynomLeser exakterLeser(*this);
        TExaktesPolynom pq;
        if (!exakterLeser.lesen(b, pq, 0))
            return false;
        angleichen(pq, exakterLeser.variablen.size());
        for (auto& [e, q] : pq) {
            if (q == 0)
                continue;
            const long double koeff = gerundet(q);
            if (const int fehler = simpexakt::bereichsFehler(q); fehler != 0) {
                simpFehlerSetzen(fehler);
                return true;
            }
            monome.emplace_back(e, koeff);
            exakt.q.push_back(q);
        }
    } else {
        for (auto& [e, k] : p) {
            // integer coefficients of exact data are exact; those of
            // inexact data are integers within their rounding
            const long double koeff = leser.ungenaueBlaetter ? ganzzahlRunden(k, std::fabs(k)) : k;
            if (koeff != 0)
                monome.emplace_back(e, koeff);
            if (!std::isfinite(koeff)) {
                simpFehlerSetzen(9);
                return true;
            }
        }
    }
    // A polynomial in one variable is built as the passes leave its normal
    // form: the lowest power leftmost, the leading one rightmost (the
    // display turns it round), so that whoever reads the leading summand
    // finds it there. Several variables keep the lexicographic order.
    TBinTreeNode* neu = polynomBauen(monome, leser.variablen, leser.variablen.size() == 1,
                                     exaktLesen ? &exakt : nullptr, leser.ungenaueBlaetter);
    if (neu == nullptr) {
        simpFehlerSetzen(9);
        return true;
    }
    delete b;
    b = neu;
    return true;
}

bool TSimpTermTree::langesPolynomGrad(const TBinTreeNode* b, std::int64_t& grad, long double& koeff)
{
    // (shorter ones are built: they cost little, and their reading keeps
    // the way gradLesen takes for every shape)
    constexpr std::size_t gradDirektAbMonomen = 64;
    if (b == nullptr || b->left == nullptr || !option.ausmultiplizieren || option.ergebnisTeilFaktorisieren ||
        istRelationszeichen(b))
        return false;
    TPolynomLeser leser(*this);
    TPolynom p;
    if (!leser.lesen(b, p, 0) || p.size() < gradDirektAbMonomen || leser.ungenaueBlaetter ||
        leser.variablen.size() != 1)
        return false;
    std::size_t monome = 0;
    std::int32_t hoechster = -1;
    long double fuehrend = 0;
    // as polynomErsetzen reads them: exactly where the 80-bit
    // coefficients may not be exact
    if (!leser.nurGanze || leser.zuGross) {
        TPolynomLeser exakterLeser(*this);
        TExaktesPolynom pq;
        if (!exakterLeser.lesen(b, pq, 0) || exakterLeser.variablen.size() != 1)
            return false;
        for (const auto& [e, q] : pq) {
            if (q == 0)
                continue;
            // (an error of the range is left to the building)
            if (simpexakt::bereichsFehler(q) != 0 || e.size() != 1)
                return false;
            ++monome;
            if (e[0] > hoechster) {
                hoechster = e[0];
                fuehrend = gerundet(q);
            }
        }
    } else {
        for (const auto& [e, k] : p) {
            if (!std::isfinite(k) || e.size() != 1)
                return false;
            if (k == 0)
                continue;
            ++monome;
            if (e[0] > hoechster) {
                hoechster = e[0];
                fuehrend = k;
            }
        }
    }
    if (monome < gradDirektAbMonomen || hoechster < 1)
        return false;
    grad = hoechster;
    koeff = fuehrend;
    return true;
}

TBinTreeNode* TSimpTermTree::polynomBauen(std::vector<std::pair<TExponenten, long double>>& monome,
                                          const std::vector<std::string>& variablen,
                                          bool aufsteigend, const TExakteKoeffizienten* exakt,
                                          bool ungenau)
{
    // the monomials by their exponents, the variables in the order of
    // their names (the highest power of the first variable first)
    std::vector<std::size_t> reihenfolge(variablen.size());
    for (std::size_t i = 0; i < reihenfolge.size(); ++i)
        reihenfolge[i] = i;
    std::sort(reihenfolge.begin(), reihenfolge.end(),
              [&](std::size_t i, std::size_t j) { return variablen[i] < variablen[j]; });
    std::vector<std::size_t> ordnung(monome.size());
    for (std::size_t i = 0; i < ordnung.size(); ++i)
        ordnung[i] = i;
    std::sort(ordnung.begin(), ordnung.end(), [&](std::size_t a, std::size_t c) {
        const TExponenten& m = monome[a].first;
        const TExponenten& n = monome[c].first;
        for (const std::size_t i : reihenfolge)
            if (m[i] != n[i])
                return m[i] > n[i];
        return false;
    });
    if (aufsteigend)
        std::reverse(ordnung.begin(), ordnung.end());
    TBinTreeNode* neu = nullptr;
    for (const std::size_t i : ordnung) {
        const auto& [e, koeff] = monome[i];
        bool ohneVariable = true;
        for (const std::int32_t x : e)
            ohneVariable = ohneVariable && x == 0;
        TBinTreeNode* koeffBlatt = nullptr;
        bool abziehen = false;
        if (exakt != nullptr) {
            const mpq_class& q = exakt->q[i];
            abziehen = neu != nullptr && q < 0;
            const mpq_class betrag = abziehen ? mpq_class(-q) : q;
            if (betrag != 1 || ohneVariable) {
                koeffBlatt = simpexakt::exaktesBlatt(*this, betrag);
                if (koeffBlatt == nullptr) {
                    delete neu;
                    simpFehlerSetzen(simpexakt::bereichsFehler(betrag));
                    return nullptr;
                }
            }
        } else {
            abziehen = neu != nullptr && koeff < 0;
            const long double betrag = abziehen ? -koeff : koeff;
            if (betrag != 1 || ohneVariable)
                koeffBlatt = ungenau && betrag != std::trunc(betrag) ? ungenauesBlatt(betrag)
                                                                     : extendKnoten(betrag);
        }
        TBinTreeNode* produkt = monomBauen(e, koeffBlatt, variablen, reihenfolge);
        neu = neu == nullptr ? produkt : knotenBauen(neu, abziehen ? "-" : "+", produkt);
    }
    return neu == nullptr ? blattBauen("0") : neu;
}

TBinTreeNode* TSimpTermTree::monomBauen(const TExponenten& e, long double koeff,
                                        const std::vector<std::string>& variablen,
                                        const std::vector<std::size_t>& reihenfolge)
{
    bool ohneVariable = true;
    for (const std::int32_t x : e)
        ohneVariable = ohneVariable && x == 0;
    return monomBauen(e, koeff != 1 || ohneVariable ? extendKnoten(koeff) : nullptr, variablen,
                      reihenfolge);
}

TBinTreeNode* TSimpTermTree::monomBauen(const TExponenten& e, TBinTreeNode* koeffBlatt,
                                        const std::vector<std::string>& variablen,
                                        const std::vector<std::size_t>& reihenfolge)
{
    TBinTreeNode* produkt = koeffBlatt;
    for (const std::size_t i : reihenfolge) {
        if (e[i] == 0)
            continue;
        TBinTreeNode* faktor = blattBauen(variablen[i]);
        if (e[i] != 1)
            faktor = knotenBauen(faktor, "^", extendKnoten(static_cast<long double>(e[i])));
        produkt = produkt == nullptr ? faktor : knotenBauen(produkt, "*", faktor);
    }
    return produkt;
}

// ---------------------------------------------------------------------------
// Collecting a long sum at once
// ---------------------------------------------------------------------------

namespace {

// A long sum is collected at once from this many summands; school terms
// keep the way through the passes, whose forms and random draws the
// results of the whole run depend on.
constexpr std::size_t sammelnAbSummanden = 20;

// The monomials of a sum: the variables as they are met, and for every
// power product (sparse: variable and exponent, by variable) its
// coefficient, summed in the order of the summands.
class TSummenLeser {
public:
    explicit TSummenLeser(const TSimpTermTree& baum) : baum_(baum) {}

    struct TMonom {
        long double koeff = 1;
        std::vector<std::pair<std::size_t, std::int64_t>> potenzen;
    };

    // The factors of the monomial b (times m); false when b is no
    // monomial in variables. The factors are read left to right with a
    // stack of their own, so that a long product needs no deep call stack.
    bool monomLesen(const TBinTreeNode* b, TMonom& m, int tiefe)
    {
        faktoren_.clear();
        faktoren_.push_back({b, 1, tiefe});
        while (!faktoren_.empty()) {
            const TOffen f = faktoren_.back();
            faktoren_.pop_back();
            if (!faktorLesen(f, m))
                return false;
        }
        return true;
    }

    // The summands of the sum b, each times vorzeichen and the monomial
    // faktor.
    bool summandenLesen(const TBinTreeNode* b, long double vorzeichen, const TMonom& faktor,
                        int tiefe)
    {
        const auto art = [this](const TBinTreeNode* n) { return baum_.kind(n); };
        return summandenDurchlaufen(b, vorzeichen, tiefe, art, [&](const TBinTreeNode* s, long double v, int t) {
            TMonom m = faktor;
            m.koeff *= v;
            if (!monomLesen(s, m, t))
                return false;
            ++summanden;
            betraege += std::fabs(m.koeff);
            return aufnehmen(m);
        });
    }

    // The variables by their names, as they were met.
    std::vector<std::string> variablen;
    // the power products (dense, one exponent per variable) and their
    // coefficients, in the order of their first summand, with the largest
    // coefficient summed into each
    std::vector<std::pair<TExponenten, long double>> monome;
    std::vector<long double> groesse;
    std::size_t summanden = 0;
    // A leaf that is not exact, an exact leaf that is not an integer, and
    // the sum of the amounts of the summands' coefficients: integer
    // coefficients stay exact while it stays below ganzeKoeffizientenGrenze.
    bool ungenaueBlaetter = false;
    bool nurGanze = true;
    long double betraege = 0;

private:
    // One factor of a monomial into m; a product puts its two factors on
    // the stack, the left one on top.
    bool faktorLesen(const TOffen& f, TMonom& m)
    {
        const TBinTreeNode* b = f.knoten;
        if (b == nullptr || f.tiefe > TSimpTermTree::maxRekursionsTiefe)
            return false;
        long double z = 0;
        const K k = baum_.kind(b);
        if (b->left == nullptr && b->right == nullptr) {
            if (baum_.istZahl(b, z)) {
                if (!baum_.exakteZahl(b))
                    ungenaueBlaetter = true;
                else if (z != std::trunc(z) || TTermTree::langeZahl(TTermTree::knotenText(b)))
                    nurGanze = false;
                m.koeff *= z;
                return std::isfinite(m.koeff);
            }
            if (k != K::variable)
                return false;
            m.potenzen.emplace_back(variable(b), 1);
            return true;
        }
        if (b->left == nullptr || b->right == nullptr)
            return false;
        if (k == K::mal) {
            faktoren_.push_back({b->right, 1, f.tiefe + 1});
            faktoren_.push_back({b->left, 1, f.tiefe + 1});
            return true;
        }
        std::int64_t n = 0;
        if (k != K::hoch || baum_.kind(b->left) != K::variable || b->left->left != nullptr ||
            b->left->right != nullptr)
            return false;
        // (x^0 is 1)
        if (TTermTree::tokenIst(b->right, "0"))
            return true;
        if (!baum_.istPositiveGanzeZahl(b->right, n) || n > groessterExponent)
            return false;
        m.potenzen.emplace_back(variable(b->left), n);
        return true;
    }

    std::size_t variable(const TBinTreeNode* b)
    {
        const std::string& name = TTermTree::knotenText(b);
        for (std::size_t i = 0; i < variablen.size(); ++i)
            if (variablen[i] == name)
                return i;
        variablen.push_back(name);
        return variablen.size() - 1;
    }

    bool aufnehmen(TMonom& m)
    {
        // (the exponents as far as the variables met so far; a variable met
        // later has the exponent 0 in every monomial before)
        schluessel_.assign(variablen.size(), 0);
        for (const auto& [i, n] : m.potenzen) {
            schluessel_[i] += static_cast<std::int32_t>(n);
            if (schluessel_[i] > groessterExponent)
                return false;
        }
        while (!schluessel_.empty() && schluessel_.back() == 0)
            schluessel_.pop_back();
        const auto [it, neu] = stelle_.emplace(schluessel_, monome.size());
        if (neu) {
            monome.emplace_back(schluessel_, m.koeff);
            groesse.push_back(std::fabs(m.koeff));
        } else {
            monome[it->second].second += m.koeff;
            groesse[it->second] = std::max(groesse[it->second], std::fabs(m.koeff));
        }
        return true;
    }

    const TSimpTermTree& baum_;
    // the factors of the monomial monomLesen reads
    std::vector<TOffen> faktoren_;
    TExponenten schluessel_;
    std::unordered_map<TExponenten, std::size_t, TExponentenHash> stelle_;
};

bool ganzerWert(long double x, std::int64_t& n)
{
    constexpr long double grenze = 9.0e18L;
    if (!(std::fabs(x) < grenze) || x != std::trunc(x))
        return false;
    n = static_cast<std::int64_t>(x);
    return true;
}

} // namespace

bool TSimpTermTree::summeDirektSammeln(TBinTreeNode*& b)
{
    // (multiplying out without factoring takes the polynomial at once)
    if (!summenDirekt || b == nullptr || b->left == nullptr || b->right == nullptr ||
        (option.ausmultiplizieren && !option.ergebnisTeilFaktorisieren))
        return false;
    TSummenLeser leser(*this);
    TSummenLeser::TMonom aussen;
    const TBinTreeNode* summe = b;
    if (kind(b) == K::mal) {
        // a monomial times a sum: the factors of the product chain, one of
        // them the sum
        std::vector<const TBinTreeNode*> offen{b};
        summe = nullptr;
        while (!offen.empty()) {
            const TBinTreeNode* f = offen.back();
            offen.pop_back();
            if (kind(f) == K::mal && f->left != nullptr && f->right != nullptr) {
                offen.push_back(f->right);
                offen.push_back(f->left);
            } else if (istSummeOderDifferenz(kind(f))) {
                if (summe != nullptr)
                    return false;
                summe = f;
            } else if (!leser.monomLesen(f, aussen, 0)) {
                return false;
            }
        }
        if (summe == nullptr || aussen.koeff == 0)
            return false;
    } else if (!istSummeOderDifferenz(kind(b))) {
        return false;
    }
    TSummenLeser::TMonom eins;
    if (!leser.summandenLesen(summe, 1, eins, 0) || leser.summanden < sammelnAbSummanden)
        return false;
    // Exact data are collected here only where the 80-bit arithmetic is
    // exact (integers of bounded size); other exact data take the passes,
    // which collect them exactly.
    const bool ungenau = leser.ungenaueBlaetter;
    if (!ungenau && (!leser.nurGanze ||
                     std::fabs(aussen.koeff) * std::max(1.0L, leser.betraege) >= ganzeKoeffizientenGrenze))
        return false;

    // The coefficients summed; the factor all monomials share: the lowest
    // power of every variable, and a number: with ergebnisTeilFaktorisieren
    // the greatest common divisor of integer coefficients, else a
    // coefficient all of them have (not where a summand is a lone number).
    const std::size_t v = leser.variablen.size();
    std::vector<std::pair<TExponenten, long double>> monome;
    monome.reserve(leser.monome.size());
    for (std::size_t i = 0; i < leser.monome.size(); ++i) {
        const long double koeff = ungenau ? ganzzahlRunden(leser.monome[i].second, leser.groesse[i])
                                          : leser.monome[i].second;
        if (!std::isfinite(koeff)) {
            simpFehlerSetzen(9);
            return true;
        }
        if (koeff == 0)
            continue;
        TExponenten e = leser.monome[i].first;
        e.resize(v, 0);
        monome.emplace_back(std::move(e), koeff);
    }
    TExponenten gemeinsam(v, 0);
    long double zahl = 1;
    if (monome.size() > 1) {
        gemeinsam = monome.front().first;
        bool ganz = true;
        bool gleich = true;
        bool loseZahl = false;
        std::int64_t ggt = 0;
        std::int64_t n = 0;
        for (const auto& [e, koeff] : monome) {
            bool ohneVariable = true;
            for (std::size_t i = 0; i < v; ++i) {
                gemeinsam[i] = std::min(gemeinsam[i], e[i]);
                ohneVariable = ohneVariable && e[i] == 0;
            }
            loseZahl = loseZahl || ohneVariable;
            gleich = gleich && std::fabs(koeff) == std::fabs(monome.front().second);
            if (ganz && ganzerWert(koeff, n))
                ggt = ggTInt64(ggt, n < 0 ? -n : n);
            else
                ganz = false;
        }
        if (option.ergebnisTeilFaktorisieren) {
            if (ganz && ggt >= 2)
                zahl = static_cast<long double>(ggt);
        } else if (ganz && gleich && !loseZahl && std::fabs(monome.front().second) >= 2) {
            zahl = std::fabs(monome.front().second);
        }
        for (auto& [e, koeff] : monome) {
            koeff /= zahl;
            for (std::size_t i = 0; i < v; ++i)
                e[i] -= gemeinsam[i];
        }
    }
    // The factor of the product (the monomial around the sum too).
    long double faktorKoeff = aussen.koeff * zahl;
    for (const auto& [i, n] : aussen.potenzen) {
        if (gemeinsam[i] + n > groessterExponent)
            return false;
        gemeinsam[i] += static_cast<std::int32_t>(n);
    }
    if (ungenau)
        faktorKoeff = ganzzahlRunden(faktorKoeff, std::fabs(faktorKoeff));
    if (!std::isfinite(faktorKoeff)) {
        simpFehlerSetzen(9);
        return true;
    }
    // The rest as the multiplied-out polynomial is built (one variable with
    // the lowest power first).
    std::size_t inDerSumme = 0;
    for (std::size_t i = 0; i < v; ++i) {
        bool kommtVor = false;
        for (const auto& m : monome)
            kommtVor = kommtVor || m.first[i] != 0;
        inDerSumme += kommtVor ? 1 : 0;
    }
    TBinTreeNode* neu = polynomBauen(monome, leser.variablen, inDerSumme == 1, nullptr, ungenau);
    bool ohneFaktor = faktorKoeff == 1;
    for (const std::int32_t x : gemeinsam)
        ohneFaktor = ohneFaktor && x == 0;
    if (monome.empty()) {
        // (0 times anything)
    } else if (!ohneFaktor) {
        std::vector<std::size_t> reihenfolge(v);
        for (std::size_t i = 0; i < v; ++i)
            reihenfolge[i] = i;
        std::sort(reihenfolge.begin(), reihenfolge.end(), [&](std::size_t i, std::size_t j) {
            return leser.variablen[i] < leser.variablen[j];
        });
        bool ohneVariable = true;
        for (const std::int32_t x : gemeinsam)
            ohneVariable = ohneVariable && x == 0;
        TBinTreeNode* koeffBlatt = nullptr;
        if (faktorKoeff != 1 || ohneVariable)
            koeffBlatt = ungenau && faktorKoeff != std::trunc(faktorKoeff) ? ungenauesBlatt(faktorKoeff)
                                                                           : extendKnoten(faktorKoeff);
        TBinTreeNode* faktor = monomBauen(gemeinsam, koeffBlatt, leser.variablen, reihenfolge);
        const bool eins = monome.size() == 1 && monome.front().second == 1 &&
                          std::all_of(monome.front().first.begin(), monome.front().first.end(),
                                      [](std::int32_t x) { return x == 0; });
        if (eins) {
            delete neu;
            neu = faktor;
        } else {
            neu = knotenBauen(faktor, "*", neu);
        }
    }
    delete b;
    b = neu;
    return true;
}
