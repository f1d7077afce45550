// Collecting like terms of a multiplied-out sum. The passes multiply out
// and factor out in turn, and a loop of passes may end between the two: a
// sum can then keep two summands with the same power product (9*x^4 and
// 6*x^4), or a summand with a power of a product (35*a*(a*b)^3). Such a sum
// is read as a sparse polynomial, a coefficient for every power product,
// and written anew; a sum without either fault is left exactly as it is.

#include "core/simptermclss.h"

#include "core/simptermclss_intern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

using simpintern::istSummeOderDifferenz;

namespace {

using K = TKindOfToken;

// No exponent of a collected power grows beyond this; a sum that would
// need one is left as it is.
constexpr std::int64_t groessterExponent = 1000000;

} // namespace

// One summand: its coefficient and its power product, the bases (by their
// key) with their exponents, sorted by key and each base once.
struct TSimpTermTree::TMonom {
    long double koeff = 1;
    std::vector<std::pair<std::string, std::int64_t>> potenzen;
    // reading it merged factors: it was not in normal form
    bool umgeformt = false;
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
        m.koeff *= exponent == 1 ? z : std::pow(z, static_cast<long double>(exponent));
        if (++zahlen > 1 || exponent != 1)
            m.umgeformt = true;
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
    basen.try_emplace(schluessel, basis);
    m.potenzen.emplace_back(std::move(schluessel), exponent);
    return true;
}

bool TSimpTermTree::summandenLesen(const TBinTreeNode* b, long double vorzeichen,
                                   std::vector<TMonom>& monome, TBasen& basen, int tiefe)
{
    if (b == nullptr || tiefe > maxRekursionsTiefe)
        return false;
    if (istSummeOderDifferenz(kind(b)) && b->left != nullptr && b->right != nullptr) {
        const long double rechts = kind(b) == K::minus ? -vorzeichen : vorzeichen;
        return summandenLesen(b->left, vorzeichen, monome, basen, tiefe + 1) &&
               summandenLesen(b->right, rechts, monome, basen, tiefe + 1);
    }
    TMonom m;
    int zahlen = 0;
    if (!monomLesen(b, 1, m, basen, zahlen, tiefe))
        return false;
    m.koeff *= vorzeichen;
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
    std::unordered_map<std::string, std::size_t> stelle;
    std::vector<TMonom> gesammelt;
    std::vector<long double> groesse;
    for (TMonom& m : monome) {
        aendern = aendern || m.umgeformt;
        std::string schluessel;
        for (const auto& [basis, exponent] : m.potenzen) {
            schluessel += basis;
            schluessel += '^';
            schluessel += std::to_string(exponent);
            schluessel += ';';
        }
        const auto [it, neu] = stelle.try_emplace(schluessel, gesammelt.size());
        if (neu) {
            groesse.push_back(std::fabs(m.koeff));
            gesammelt.push_back(std::move(m));
        } else {
            aendern = true;
            TMonom& ziel = gesammelt[it->second];
            ziel.koeff += m.koeff;
            groesse[it->second] = std::max(groesse[it->second], std::fabs(m.koeff));
        }
    }
    if (!aendern)
        return false;

    TBinTreeNode* neu = nullptr;
    for (std::size_t i = 0; i < gesammelt.size(); ++i) {
        const TMonom& m = gesammelt[i];
        const long double koeff = ganzzahlRunden(m.koeff, groesse[i]);
        if (koeff == 0)
            continue;
        if (!std::isfinite(koeff)) {
            delete neu;
            simpFehlerSetzen(9);
            return true;
        }
        // the coefficient, then the powers, as a left-nested product
        const bool abziehen = neu != nullptr && koeff < 0;
        const long double betrag = abziehen ? -koeff : koeff;
        TBinTreeNode* produkt =
            betrag != 1 || m.potenzen.empty() ? extendKnoten(betrag) : nullptr;
        for (const auto& [basis, exponent] : m.potenzen) {
            TBinTreeNode* faktor = teilbaumKopie(basen.at(basis));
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
