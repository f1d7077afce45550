// The direct route of integrate for polynomials: a sum of number multiples
// of whole powers of the variable is written at once in the form its first
// simplification leaves, instead of running the loop of passes on it, and
// the power and factor rules on its summands write the results their
// simplifications give. The sum rule and the lines are the usual ones.
//
// The loop of passes leaves such a polynomial with its summands ordered by
// rising power, the lowest leftmost, every coefficient as a number leaf in
// front of its power (none for 1), and a negative one after the first as a
// difference: the form the simplifier itself writes for long polynomials.
// Only sums in which every power of the variable stands at most once are
// taken, so that no coefficient is the sum of others (whose rounding could
// depend on the order of the additions).

#include "symbolic/Inttermclss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using K = TKindOfToken;

// The switches the pages give the tree (the only ones the route is taken
// with).
bool seitenSchalter(const TOption& o)
{
    return !o.binomAufloesen && !o.ergebnisTeilFaktorisieren && !o.hypErsetzen &&
           o.trigPythagorasAnwenden && o.quotientInProduktVerwandeln && o.ausmultiplizieren;
}

// Longer sums are left to the long way.
constexpr std::size_t maxSummanden = 64;

// b is a node of the tree baum.
bool teilbaum(const TBinTreeNode* baum, const TBinTreeNode* b, int tiefe)
{
    while (baum != nullptr && tiefe < 4 * static_cast<int>(maxSummanden)) {
        if (baum == b || teilbaum(baum->right, b, tiefe + 1))
            return true;
        baum = baum->left;
        ++tiefe;
    }
    return false;
}

// The number leaf b, made from an exact value the route computed, is
// marked as computed when it keeps more digits than 15, so that it is
// shown as the long way's leaves are, rounded once beyond 30 digits (a
// typed number keeps the digits typed).
TBinTreeNode* gerechnet(TBinTreeNode* b, bool ja = true)
{
    if (ja && b != nullptr && b->left == nullptr && b->right == nullptr &&
        TTermTree::langeZahl(TTermTree::knotenText(b)))
        TTermTree::gerechnetMarkieren(b);
    return b;
}

// f for each leaf of b (a polynomial of the route: its leaves lie within a
// few levels of each summand).
template <class Knoten, class F>
void jedesBlatt(Knoten* b, F f)
{
    std::vector<std::pair<Knoten*, int>> offen{{b, 0}};
    while (!offen.empty()) {
        const auto [n, tiefe] = offen.back();
        offen.pop_back();
        if (n == nullptr || tiefe > 4 * static_cast<int>(maxSummanden))
            continue;
        if (n->left == nullptr && n->right == nullptr) {
            f(n);
            continue;
        }
        offen.emplace_back(n->left, tiefe + 1);
        offen.emplace_back(n->right, tiefe + 1);
    }
}

// The amounts of the exact values of the computed number leaves of b.
std::vector<mpq_class> gerechneteWerte(const TBinTreeNode* b)
{
    std::vector<mpq_class> werte;
    jedesBlatt(b, [&](const TBinTreeNode* n) {
        if (TTermTree::gerechnetMarkiert(n))
            if (const std::optional<mpq_class> q = exakterBruch(TTermTree::knotenText(n)))
                werte.push_back(abs(*q));
    });
    return werte;
}

// The long number leaves of b whose amount is one of werte are marked as
// computed (the polynomial b was written anew from one whose leaves of
// those values were computed).
void gerechnetWieVorher(TBinTreeNode* b, const std::vector<mpq_class>& werte)
{
    if (werte.empty())
        return;
    jedesBlatt(b, [&](TBinTreeNode* n) {
        if (TTermTree::langeZahl(TTermTree::knotenText(n)))
            if (const std::optional<mpq_class> q = exakterBruch(TTermTree::knotenText(n)))
                if (std::find(werte.begin(), werte.end(), abs(*q)) != werte.end())
                    TTermTree::gerechnetMarkieren(n);
    });
}

} // namespace

bool TIntTermTree::polynomwegForm(const TBinTreeNode* b, std::vector<TPolynomwegMonom>& monome,
                                  bool* wieForm) const
{
    // Every summand: a number, a power of the variable or the product of a
    // number and such a power (in either order).
    auto potenz = [&](const TBinTreeNode* n, std::int64_t& e) {
        if (n == nullptr)
            return false;
        if (kind(n) == K::variable)
            return tokenIst(n, funktionsVariable) && (e = 1, true);
        if (kind(n) != K::hoch || n->left == nullptr || kind(n->left) != K::variable ||
            !tokenIst(n->left, funktionsVariable) || n->right == nullptr ||
            kind(n->right) != K::ganzeZahl)
            return false;
        long double z = 0;
        if (!istZahl(n->right, z) || z < 1 || z > maxPolynomwegExponent)
            return false;
        e = static_cast<std::int64_t>(z);
        return true;
    };
    auto zahl = [&](const TBinTreeNode* n, long double& z) {
        return n != nullptr && n->left == nullptr && n->right == nullptr && istZahl(n, z) &&
               std::isfinite(z);
    };
    bool gleich = true;
    auto summand = [&](const TBinTreeNode* n, long double vorzeichen, bool links) {
        TPolynomwegMonom m;
        long double z = 1;
        bool zahlVorn = false;
        const TBinTreeNode* zahlKnoten = nullptr;
        if (zahl(n, z)) {
            zahlKnoten = n;
        } else if (!potenz(n, m.exponent)) {
            if (n == nullptr || kind(n) != K::mal)
                return false;
            zahlVorn = zahl(n->left, z) && potenz(n->right, m.exponent);
            if (!zahlVorn && !(potenz(n->left, m.exponent) && zahl(n->right, z)))
                return false;
            zahlKnoten = zahlVorn ? n->left : n->right;
        }
        if (const std::optional<mpq_class> q = langerZahlWert(zahlKnoten))
            m.lang = vorzeichen < 0 ? mpq_class(-*q) : *q;
        // written as its form writes it: a number first (not 1), no power 1,
        // a negative number only leftmost
        const bool produkt = n != nullptr && kind(n) == K::mal;
        gleich = gleich && (!produkt || (zahlVorn && z != 1)) && z != 0 && (links || z > 0) &&
                 !(kind(n) == K::hoch && m.exponent == 1) &&
                 !(produkt && kind(n->right) == K::hoch && m.exponent == 1);
        m.koeff = vorzeichen * z;
        for (const TPolynomwegMonom& n : monome)
            if (n.exponent == m.exponent)
                return false;
        monome.push_back(m);
        return monome.size() <= maxSummanden;
    };
    // the sums and differences down the left side, the summands on the right
    monome.clear();
    while (b != nullptr && (kind(b) == K::plus || kind(b) == K::minus)) {
        if (!summand(b->right, kind(b) == K::minus ? -1 : 1, false))
            return false;
        b = b->left;
    }
    if (!summand(b, 1, true))
        return false;
    if (wieForm != nullptr)
        *wieForm = gleich;
    return true;
}

TBinTreeNode* TIntTermTree::polynomwegBauen(std::vector<TPolynomwegMonom>& monome)
{
    // rising powers; coefficients 0 drop out
    std::sort(monome.begin(), monome.end(),
              [](const TPolynomwegMonom& m, const TPolynomwegMonom& n) {
                  return m.exponent < n.exponent;
              });
    TBinTreeNode* neu = nullptr;
    for (const TPolynomwegMonom& m : monome) {
        // a coefficient of more digits than 15 keeps all of them
        TBinTreeNode* lang = nullptr;
        if (m.lang && sgn(*m.lang) != 0) {
            lang = exakterKnoten(neu != nullptr ? mpq_class(abs(*m.lang)) : *m.lang, false);
            if (lang != nullptr) {
                TBinTreeNode* produkt = lang;
                if (m.exponent != 0) {
                    TBinTreeNode* faktor = blattBauen(funktionsVariable);
                    if (m.exponent != 1)
                        faktor = knotenBauen(faktor, "^",
                                             extendKnoten(static_cast<long double>(m.exponent)));
                    produkt = knotenBauen(produkt, "*", faktor);
                }
                neu = neu == nullptr ? produkt
                                     : knotenBauen(neu, sgn(*m.lang) < 0 ? "-" : "+", produkt);
                continue;
            }
        }
        const long double koeff = ganzzahlRunden(m.koeff, std::fabs(m.koeff));
        if (koeff == 0)
            continue;
        const bool abziehen = neu != nullptr && koeff < 0;
        const long double betrag = abziehen ? -koeff : koeff;
        TBinTreeNode* produkt = betrag != 1 || m.exponent == 0 ? extendKnoten(betrag) : nullptr;
        if (m.exponent != 0) {
            TBinTreeNode* faktor = blattBauen(funktionsVariable);
            if (m.exponent != 1)
                faktor = knotenBauen(faktor, "^",
                                     extendKnoten(static_cast<long double>(m.exponent)));
            produkt = produkt == nullptr ? faktor : knotenBauen(produkt, "*", faktor);
        }
        neu = neu == nullptr ? produkt : knotenBauen(neu, abziehen ? "-" : "+", produkt);
    }
    return neu != nullptr ? neu : blattBauen("0");
}

TIntTermTree::TPolynomweg TIntTermTree::polynomwegVereinfachen(TBinTreeNode*& b,
                                                                bool nurWieForm)
{
    if (!polynomwegNutzen || b == nullptr || cancel || !noError() || !seitenSchalter(option))
        return TPolynomweg::keiner;
    std::vector<TPolynomwegMonom> monome;
    bool wieForm = false;
    if (polynomwegForm(b, monome, &wieForm) && (wieForm || !nurWieForm)) {
        // the coefficients written anew stay computed where they were
        const std::vector<mpq_class> gerechnete = gerechneteWerte(b);
        TBinTreeNode* neu = polynomwegBauen(monome);
        gerechnetWieVorher(neu, gerechnete);
        delete b;
        b = neu;
        return TPolynomweg::polynom;
    }
    if (nurWieForm)
        return TPolynomweg::keiner;
    long double n = 0;
    if (kind(b) == K::hoch && b->right != nullptr && kind(b->right) == K::ganzeZahl &&
        istZahl(b->right, n)) {
        // (a*x+c)^n: the linear base in its form (both coefficients not 0)
        if (n >= 2 && n <= maxPolynomwegExponent && polynomwegForm(b->left, monome) &&
            monome.size() == 2) {
            const std::vector<mpq_class> gerechnete = gerechneteWerte(b->left);
            TBinTreeNode* basis = polynomwegBauen(monome);
            gerechnetWieVorher(basis, gerechnete);
            if (ganzzahlRunden(monome[0].koeff, std::fabs(monome[0].koeff)) == 0 ||
                ganzzahlRunden(monome[1].koeff, std::fabs(monome[1].koeff)) == 0 ||
                monome[0].exponent != 0 || monome[1].exponent != 1) {
                delete basis;
                return TPolynomweg::keiner;
            }
            delete b->left;
            b->left = basis;
            return TPolynomweg::linearePotenz;
        }
        // x^(-n) is written 1/x^n
        if (n <= -2 && n >= -maxPolynomwegExponent && kind(b->left) == K::variable &&
            tokenIst(b->left, funktionsVariable)) {
            TBinTreeNode* neu = knotenBauen(
                blattBauen("1"), "/",
                knotenBauen(blattBauen(funktionsVariable), "^", extendKnoten(-n)));
            delete b;
            b = neu;
            return TPolynomweg::kehrwertPotenz;
        }
        return TPolynomweg::keiner;
    }
    // 1/x^n stays as it is
    const TBinTreeNode* p = b->right;
    if (kind(b) == K::geteilt && tokenIst(b->left, "1") && kind(b->left) == K::ganzeZahl &&
        p != nullptr && kind(p) == K::hoch && p->left != nullptr &&
        kind(p->left) == K::variable && tokenIst(p->left, funktionsVariable) &&
        p->right != nullptr && kind(p->right) == K::ganzeZahl && istZahl(p->right, n) &&
        n >= 2 && n <= maxPolynomwegExponent)
        return TPolynomweg::kehrwertPotenz;
    return TPolynomweg::keiner;
}

std::string TIntTermTree::polynomwegAnzeige(const TBinTreeNode* b)
{
    if (schritteWeglassen)
        return {};
    if (b == nullptr || (kind(b) != K::plus && kind(b) != K::minus))
        return text(b);
    // The display turns the chain round, the highest power first (a
    // difference there negated as -1 times its summand), and adds the
    // lowest summand last (a negative one subtracted).
    std::vector<std::pair<const TBinTreeNode*, bool>> summanden; // right to left
    const TBinTreeNode* n = b;
    for (; kind(n) == K::plus || kind(n) == K::minus; n = n->left)
        summanden.emplace_back(n->right, kind(n) == K::minus);
    // (a computed leaf stays computed with its sign turned)
    auto gegenzahl = [&](const TBinTreeNode* z) {
        return gerechnet(negierteZahl(z), gerechnetMarkiert(z));
    };
    auto negiert = [&](const TBinTreeNode* s) {
        long double c = 0;
        if (kind(s) == K::mal && s->left != nullptr && s->left->left == nullptr &&
            istZahl(s->left, c))
            return knotenBauen(gegenzahl(s->left), "*", s->right->copy());
        if (s->left == nullptr && istZahl(s, c))
            return gegenzahl(s);
        return knotenBauen(extendKnoten(-1), "*", s->copy());
    };
    std::unique_ptr<TBinTreeNode> d(summanden.front().second ? negiert(summanden.front().first)
                                                             : summanden.front().first->copy());
    for (std::size_t i = 1; i < summanden.size(); ++i)
        d.reset(knotenBauen(d.release(), summanden[i].second ? "-" : "+",
                            summanden[i].first->copy()));
    long double c = 0;
    if (n->left == nullptr && istZahl(n, c) && c < 0)
        d.reset(knotenBauen(d.release(), "-", gegenzahl(n)));
    else if (kind(n) == K::mal && n->left != nullptr && n->left->left == nullptr &&
             istZahl(n->left, c) && c < 0)
        d.reset(knotenBauen(d.release(), "-",
                            c == -1 && !langerZahlWert(n->left)
                                ? n->right->copy()
                                : knotenBauen(gegenzahl(n->left), "*", n->right->copy())));
    else
        d.reset(knotenBauen(d.release(), "+", n->copy()));
    return gettermstring(d.get(), zahlDarstellung);
}

std::string TIntTermTree::polynomwegText(const TBinTreeNode* b)
{
    if (!polynomwegLaeuft)
        return text(b);
    for (const auto& [knoten, t] : polynomwegTexte)
        if (knoten == b)
            return t;
    std::string t = polynomwegAnzeige(b);
    // (a tree the rules build and free is not remembered: another one
    // could later stand at its place)
    if (!polynomwegTexte.empty() && teilbaum(polynomwegTexte.front().first, b, 0))
        polynomwegTexte.emplace_back(b, t);
    return t;
}

TBinTreeNode* TIntTermTree::polynomwegPotenz(const TBinTreeNode* b, const std::string& bText)
{
    // x^k with a whole k from 2 on or up to -2
    long double k = 0;
    if (b == nullptr || kind(b) != K::hoch || b->left == nullptr ||
        kind(b->left) != K::variable || !tokenIst(b->left, funktionsVariable) ||
        b->right == nullptr || kind(b->right) != K::ganzeZahl || !istZahl(b->right, k) ||
        std::fabs(k) < 2 || std::fabs(k) > maxPolynomwegExponent)
        return nullptr;
    // What the chain rule with the inner function x writes: the power
    // rule's lines and the result line.
    std::string ergebnisText;
    TBinTreeNode* ergebnis = polynomwegPotenzregel(b, ergebnisText);
    regelZeile("Integral(" + bText + ")" + dx() + " = " + ergebnisText);
    return ergebnis;
}

TBinTreeNode* TIntTermTree::polynomwegVariable()
{
    TBinTreeNode* ergebnis = knotenBauen(
        knotenBauen(blattBauen(funktionsVariable), "^", blattBauen("2")), "/", blattBauen("2"));
    regelZeile("Integral(" + funktionsVariable + ")" + dx() + " = " + funktionsVariable +
               "^2/2");
    return ergebnis;
}

TBinTreeNode* TIntTermTree::polynomwegPotenzregel(const TBinTreeNode* b, std::string& ergebnisText)
{
    // u^k: u^(k+1)/(k+1) shown as built, then simplified to a number times
    // the power
    long double k = 0;
    istZahl(b->right, k);
    std::string t;
    if (kind(b->left) == K::variable) {
        // x^(k+1)/(k+1) shows the exponent k+1 as a number, 1+k for a
        // negative k as the difference 1-|k|
        const std::string k1 = k > 0 ? std::to_string(static_cast<std::int64_t>(k) + 1)
                                     : "(1" + knotenText(b->right) + ")";
        t = funktionsVariable + "^" + k1 + "/" + k1;
    } else {
        TBinTreeNode* exponent = knotenBauen(b->right->copy(), "+", blattBauen("1"));
        const std::unique_ptr<TBinTreeNode> gebaut(
            knotenBauen(knotenBauen(b->left->copy(), "^", exponent), "/", exponent->copy()));
        t = text(gebaut.get());
    }
    TBinTreeNode* ergebnis =
        knotenBauen(extendKnoten(ganzzahlRunden(1 / (k + 1))), "*",
                    knotenBauen(b->left->copy(), "^", extendKnoten(k + 1)));
    regelZeile("Anwendung der Potenzregel: ");
    regelZeile("Die Potenz wird ggf. mit einem negativen Exponenten geschrieben.");
    regelZeile("Der Exponent wird um 1 erhöht und durch den erhöhten Exponenten wird "
               "dividiert:");
    ergebnisText = text(ergebnis);
    regelZeile(t + "=" + ergebnisText);
    return ergebnis;
}

bool TIntTermTree::polynomwegFaktor(TBinTreeNode*& e)
{
    // e = c*(v*x^m) from the power rule, or c*(x^2/2) from the rule of x
    long double c = 0;
    long double v = 0;
    if (e == nullptr || kind(e) != K::mal || e->left == nullptr || e->left->left != nullptr ||
        !istZahl(e->left, c) || e->right == nullptr)
        return false;
    const TBinTreeNode* f = e->right;
    const TBinTreeNode* p = nullptr;
    bool quadrat = false;
    if (kind(f) == K::mal && f->left != nullptr && f->left->left == nullptr &&
        istZahl(f->left, v)) {
        p = f->right;
    } else if (kind(f) == K::geteilt && tokenIst(f->right, "2")) {
        p = f->left;
        v = 0.5L;
        quadrat = true;
    } else {
        return false;
    }
    if (p == nullptr || kind(p) != K::hoch || p->left == nullptr ||
        !tokenIst(p->left, funktionsVariable) || kind(p->left) != K::variable ||
        p->right == nullptr || kind(p->right) != K::ganzeZahl ||
        (quadrat && !tokenIst(p->right, "2")))
        return false;
    if (const std::optional<mpq_class> lang = langerZahlWert(e->left)) {
        // c of more digits than 15: c/(m) exactly, the product v*x^m
        // being x^m/m; where that is no decimal the long way takes it
        std::int64_t m = 0;
        if (!istPositiveGanzeZahl(p->right, m) || m == 0)
            return false;
        const mpq_class r = *lang / mpq_class(mpz_class(static_cast<long>(m)));
        // where the power rule's v is not 1/m itself (0,333333333333333 for
        // 1/3) the long way multiplies c by that rounding, and its product
        // is a computed value of 80 bits; the route shows what it shows
        if (!quadrat) {
            const std::optional<mpq_class> vExakt = zahlExakt(f->left);
            if (!vExakt || *vExakt * m != 1)
                return false;
        }
        TBinTreeNode* neu = nullptr;
        if (!exakterDezimalText(r).empty()) {
            TBinTreeNode* zahl = gerechnet(exakterKnoten(r));
            if (zahl == nullptr)
                return false;
            neu = knotenBauen(zahl, "*", p->copy());
        } else {
            // c*x^m/m: no decimal holds c/m
            neu = knotenBauen(knotenBauen(e->left->copy(), "*", p->copy()), "/",
                              extendKnoten(static_cast<long double>(m)));
        }
        delete e;
        e = neu;
        return true;
    }
    const long double r = c * v;
    if (!std::isfinite(r))
        return false;
    const long double w = ganzzahlRunden(r, std::fabs(r));
    // (a product -1*x^m or 0*x^m takes the long way)
    if (w == -1 || w == 0)
        return false;
    TBinTreeNode* potenz = p->copy();
    TBinTreeNode* neu = w == 1 ? potenz : knotenBauen(extendKnoten(w), "*", potenz);
    delete e;
    e = neu;
    return true;
}

TBinTreeNode* TIntTermTree::polynomwegProdukt(TBinTreeNode*& b)
{
    // c*x or c*x^k with a number c: the factor rule
    long double c = 0;
    std::int64_t k = 0;
    const TBinTreeNode* p = b->right;
    if (kind(b) != K::mal || b->left == nullptr || b->left->left != nullptr ||
        !istZahl(b->left, c) || p == nullptr ||
        !((kind(p) == K::variable && tokenIst(p, funktionsVariable)) ||
          (kind(p) == K::hoch && p->left != nullptr && kind(p->left) == K::variable &&
           tokenIst(p->left, funktionsVariable) && istPositiveGanzeZahl(p->right, k))))
        return nullptr;
    const int anfang = intRegelliste.count();
    regelZeile("Faktorregel:");
    regelZeile("Integral(" + polynomwegText(b) + ")" + dx() + " = (" + text(b->left) +
               ")*Integral(" + polynomwegText(b->right) + ")" + dx());
    TBinTreeNode* stamm = integriere(b->right);
    if (stamm == nullptr) {
        // the factor rule takes it over again
        zeilenEntfernen(anfang);
        return nullptr;
    }
    TBinTreeNode* ergebnis = knotenBauen(b->left->copy(), "*", stamm);
    if (!polynomwegFaktor(ergebnis)) {
        const TOption gespeichert = option;
        option.quotientInProduktVerwandeln = true;
        simplify(ergebnis);
        option = gespeichert;
    }
    return ergebnis;
}

TBinTreeNode* TIntTermTree::polynomwegKehrwert(const TBinTreeNode* b)
{
    // 1/x^n: the power rule on x^(-n), as the rules reach it after the
    // quotient is written as a power
    long double n = 0;
    const TBinTreeNode* p = b->right;
    if (kind(b) != K::geteilt || !tokenIst(b->left, "1") || p == nullptr || kind(p) != K::hoch ||
        p->right == nullptr || kind(p->right) != K::ganzeZahl || !istZahl(p->right, n))
        return nullptr;
    const std::unique_ptr<TBinTreeNode> potenz(
        knotenBauen(p->left->copy(), "^", extendKnoten(-n)));
    return polynomwegPotenz(potenz.get(), text(potenz.get()));
}

TBinTreeNode* TIntTermTree::polynomwegLinearePotenz(const TBinTreeNode* b)
{
    // (c+a*x)^n or (c-a*x)^n in the form of the route (a*x may be x), n a
    // whole number from 2 on: the chain rule with the linear inner function
    long double n = 0;
    long double c = 0;
    long double a = 1;
    const TBinTreeNode* basis = b->left;
    if (kind(b) != K::hoch || b->right == nullptr || kind(b->right) != K::ganzeZahl ||
        !istZahl(b->right, n) || n < 2 || n > maxPolynomwegExponent || basis == nullptr ||
        (kind(basis) != K::plus && kind(basis) != K::minus) || basis->left == nullptr ||
        basis->left->left != nullptr || !istZahl(basis->left, c) || basis->right == nullptr)
        return nullptr;
    const TBinTreeNode* ax = basis->right;
    if (kind(ax) == K::mal) {
        if (ax->left == nullptr || ax->left->left != nullptr || !istZahl(ax->left, a))
            return nullptr;
        ax = ax->right;
    }
    if (ax == nullptr || kind(ax) != K::variable || !tokenIst(ax, funktionsVariable))
        return nullptr;
    if (kind(basis) == K::minus)
        a = -a;
    // the inner derivative as its simplification leaves it
    const std::unique_ptr<TBinTreeNode> r(extendKnoten(a));
    regelZeile("Es liegt eine verkettete Funktion mit einer linearen inneren Funktion, deren "
               "Ableitung " +
               text(r.get()) + " ist");
    const std::string bText = polynomwegText(b);
    std::string sText;
    TBinTreeNode* s = polynomwegPotenzregel(b, sText);
    if (a == 1) {
        regelZeile("Integral(" + bText + ")" + dx() + " = " + sText);
        return s;
    }
    regelZeile("Da die innere Ableitung von 1 verschieden ist, muss " + sText +
               " noch durch die innere Ableitung " + text(r.get()) + " dividiert werden");
    TBinTreeNode* ergebnis = knotenBauen(s, "/", r->copy());
    ergebnisZeile(bText, ergebnis);
    // divided: v times the reciprocal of a, both as number leaves hold them
    long double v = 0;
    long double kehrwert = 0;
    const std::unique_ptr<TBinTreeNode> k(extendKnoten(ganzzahlRunden(1 / a)));
    // (an a of more digits than 15 takes the long way: its reciprocal
    // would be rounded here)
    const bool langesA = kind(basis->right) == K::mal && langerZahlWert(basis->right->left);
    const long double w = !langesA && istZahl(s->left, v) && istZahl(k.get(), kehrwert)
                              ? ganzzahlRunden(v * kehrwert)
                              : 0;
    if (w == 0 || w == 1 || w == -1 || !std::isfinite(w)) {
        vereinfachen(ergebnis);
        return ergebnis;
    }
    TBinTreeNode* potenz = s->right;
    s->right = nullptr;
    delete ergebnis;
    return knotenBauen(extendKnoten(w), "*", potenz);
}

bool TIntTermTree::polynomwegSchlicht(const TBinTreeNode* n, bool links) const
{
    if (n == nullptr)
        return false;
    if (kind(n) == K::plus || kind(n) == K::minus)
        return links && polynomwegSchlicht(n->left, true) && polynomwegSchlicht(n->right, false);
    long double w = 2;
    if (kind(n) == K::mal) {
        if (n->left == nullptr || n->left->left != nullptr || !istZahl(n->left, w))
            return false;
        n = n->right;
        if (n != nullptr && kind(n) == K::variable && tokenIst(n, funktionsVariable))
            n = nullptr;
    }
    long double m = 0;
    if (n != nullptr &&
        (kind(n) != K::hoch || n->left == nullptr || kind(n->left) != K::variable ||
         !tokenIst(n->left, funktionsVariable) || n->right == nullptr ||
         kind(n->right) != K::ganzeZahl || !istZahl(n->right, m) || m < 2))
        return false;
    return w != 0 && w != 1 && (links || w > 0);
}
