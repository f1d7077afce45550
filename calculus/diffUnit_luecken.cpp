// The definition gaps of the analysis engine: their comparison and copy,
// the algebraic search for them and the asymptote of a rational term.

#include "calculus/diffUnit.h"
#include "calculus/exaktesPolynom.h"
#include "calculus/exaktesPolynomIntern.h"
#include "core/funktionsWert.h"
#include "calculus/genaueLuecke.h"
#include "calculus/lueckenArt.h"
#include "calculus/genauerWert.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "symbolic/Inttermclss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

int TLuecke::compare(const TBase* tb) const
{
    if (tb == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    const auto* andere = dynamic_cast<const TLuecke*>(tb);
    if (andere == nullptr)
        return 2;
    if (gleicherLoeserWert(wert, andere->wert))
        return 0;
    return wert < andere->wert ? -1 : 1;
}

TLuecke* TLuecke::copy() const
{
    return new TLuecke(wert, lueckenArt);
}

int TGenaueLuecke::compare(const TBase* tb) const
{
    const auto* andere = dynamic_cast<const TGenaueLuecke*>(tb);
    if (andere == nullptr || !gleicheKlasse(*this, *tb))
        return TLuecke::compare(tb);
    const int v = cmp(exakt, andere->exakt);
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

TGenaueLuecke* TGenaueLuecke::copy() const
{
    auto* l = new TGenaueLuecke(wert, lueckenArt, exakt, text);
    l->lueckenWert = lueckenWert;
    return l;
}

std::string lueckenText(const TLuecke& l)
{
    if (const auto* g = dynamic_cast<const TGenaueLuecke*>(&l); g != nullptr && !g->text.empty())
        return g->text;
    return floatToDezimalStr(l.wert);
}

namespace {

bool istDivision(const TTermTree& t, const TBinTreeNode* b)
{
    return b != nullptr && t.kind(b) == TKindOfToken::geteilt;
}

void ersetzeTrigQuotienten(TSimpTermTree& t)
{
    t.tangensErsetzen(t.root);
    t.cotangensErsetzen(t.root);
    t.cotangensHypErsetzen(t.root);
}

bool koeffizientenGehalten(const TPolynomProdukt& p)
{
    for (const auto& [faktor, exponent] : p.faktoren)
        for (const mpq_class& k : faktor)
            if (!vomLoeserGehalten(k))
                return false;
    return true;
}

// The degree up to which the solver looks for the zeros of a polynomial
// (nullstellenAlgebraisch); beyond it, and for coefficients it does not
// hold, the zeros come from the exact coefficients.
constexpr int loeserGrad = 10;

// Whether the polynomials' zeros are looked for on their exact
// coefficients rather than by the solver.
bool exaktSuchen(const TPolynomProdukt& p, const TPolynomProdukt& q)
{
    return std::max(gradQ(p), gradQ(q)) > loeserGrad || !koeffizientenGehalten(p) || !koeffizientenGehalten(q);
}

// The work the exact search of the gaps may do in one click: a quarter of
// a click's budget (TAufwand), so that the task's other steps keep the
// rest. Once it is spent the search stops without a gap rather than with
// the solver's, which may merge zeros; the bound never decides a gap.
TAufwand lueckenAufwand()
{
    TAufwand aufwand;
    aufwand.rest /= 4;
    return aufwand;
}

// The frames of the simplifier (see TSimpTermTree::TAufgabenArbeit) the
// solves of the denominators of one search of gaps may use together.
constexpr std::uint64_t lueckenLoesenSchritte = 3000000;

// The note of a task whose exact search of gaps ran out of its work: said
// once, as the note on the solver's degree limit.
const char* const aufwandZeilen[] = {
    "Die Nullstellen eines Nenners konnten nicht in der für eine Berechnung vorgesehenen Zeit exakt bestimmt "
    "werden",
    "Daher können evtl. nicht alle Definitionslücken bestimmt werden"};

// The note that the exact search ran out of its work, once per click
// (angezeigt), in lines written by zeile.
template <class F>
void aufwandMelden(bool& angezeigt, F zeile)
{
    if (angezeigt)
        return;
    for (const char* z : aufwandZeilen)
        zeile(z);
    angezeigt = true;
}

// A denominator beyond the bounds of the exact search is left to the
// solver, which finds all zeros of some forms (power terms such as
// x^5000-1, polynomials in x^n of degree 2, products of these and of low
// degree factors) and only some of others (x^5000-3x^2+0,1). Its list is
// known to be complete where it reaches Descartes' bound on the zeros:
// the sign changes of the coefficients of p(x) and of p(-x) bound the
// positive and the negative zeros counted with their multiplicities, and
// the lowest power of x is the multiplicity of 0. The bound needs only the
// coefficients of each factor, which stay few in these forms however high
// the degree; a factor with many terms is not read, and its list is not
// taken as complete.

// A polynomial with few terms: exponent -> coefficient, none 0.
using TDuenn = std::map<long long, mpq_class>;

// A product c * g1^a1 * ... of such polynomials, each of degree >= 1.
struct TDuennProdukt {
    mpq_class faktor = 1;
    std::vector<std::pair<TDuenn, long long>> faktoren;
};

// The bounds of the reader: terms of a multiplied out factor, bits of a
// coefficient and the degree (they only decide where the list is not
// taken as complete, never a gap).
constexpr std::size_t duenneTerme = 64;
constexpr std::size_t duenneBits = 4096;
constexpr long long duennerGrad = 1LL << 40;

std::size_t zahlBits(const mpq_class& q)
{
    return mpz_sizeinbase(q.get_num_mpz_t(), 2) + mpz_sizeinbase(q.get_den_mpz_t(), 2);
}

std::optional<TDuenn> duennesProdukt(const TDuenn& a, const TDuenn& b)
{
    TDuenn p;
    for (const auto& [ea, ca] : a)
        for (const auto& [eb, cb] : b) {
            if (ea + eb > duennerGrad)
                return std::nullopt;
            mpq_class& c = p[ea + eb];
            c += ca * cb;
            if (zahlBits(c) > duenneBits)
                return std::nullopt;
        }
    std::erase_if(p, [](const auto& e) { return sgn(e.second) == 0; });
    if (p.size() > duenneTerme)
        return std::nullopt;
    return p;
}

std::optional<TDuenn> duenneZahlPotenz(const mpq_class& q, long long k)
{
    if (sgn(q) != 0 && abs(q) != 1 && static_cast<double>(zahlBits(q)) * static_cast<double>(k) > duenneBits)
        return std::nullopt;
    mpq_class w;
    mpz_pow_ui(w.get_num_mpz_t(), q.get_num_mpz_t(), static_cast<unsigned long>(k));
    mpz_pow_ui(w.get_den_mpz_t(), q.get_den_mpz_t(), static_cast<unsigned long>(k));
    return TDuenn{{0, w}};
}

// The product multiplied out, within the bounds.
std::optional<TDuenn> duennAusmultipliziert(const TDuennProdukt& p)
{
    TDuenn ergebnis{{0, p.faktor}};
    std::erase_if(ergebnis, [](const auto& e) { return sgn(e.second) == 0; });
    for (const auto& [f, a] : p.faktoren) {
        if (f.size() == 1) {
            // a monomial c*x^e to the power a
            const auto& [e, c] = *f.begin();
            if (static_cast<double>(e) * static_cast<double>(a) > static_cast<double>(duennerGrad))
                return std::nullopt;
            const std::optional<TDuenn> m = duenneZahlPotenz(c, a);
            std::optional<TDuenn> q = m ? duennesProdukt(ergebnis, TDuenn{{e * a, m->begin()->second}}) : m;
            if (!q)
                return std::nullopt;
            ergebnis = std::move(*q);
            continue;
        }
        // a power beyond the number of terms is not multiplied out (it
        // has more terms in the forms typed)
        if (a > static_cast<long long>(duenneTerme))
            return std::nullopt;
        for (long long i = 0; i < a; ++i) {
            std::optional<TDuenn> q = duennesProdukt(ergebnis, f);
            if (!q)
                return std::nullopt;
            ergebnis = std::move(*q);
        }
    }
    return ergebnis;
}

TDuennProdukt alsDuennesProdukt(TDuenn p)
{
    TDuennProdukt ergebnis;
    if (p.empty()) {
        ergebnis.faktor = 0;
    } else if (p.size() == 1 && p.begin()->first == 0) {
        ergebnis.faktor = p.begin()->second;
    } else {
        ergebnis.faktoren.emplace_back(std::move(p), 1);
    }
    return ergebnis;
}

class TDuennLeser {
public:
    TDuennLeser(const TTermTree& baum, const std::unordered_map<const TBinTreeNode*, std::string>& getippt)
        : baum_(baum), getippt_(getippt)
    {
    }

    std::optional<TDuennProdukt> lesen(const TBinTreeNode* b, int tiefe)
    {
        if (b == nullptr || tiefe > TTermTree::maxTermTiefe)
            return std::nullopt;
        const std::string& text = TTermTree::knotenText(b);
        const TKindOfToken art = baum_.kind(b);
        if (b->leftTree() == nullptr && b->rightTree() == nullptr) {
            if (art == TKindOfToken::variable) {
                if (text == "e" || (!variable_.empty() && variable_ != text))
                    return std::nullopt;
                variable_ = text;
                return alsDuennesProdukt(TDuenn{{1, mpq_class(1)}});
            }
            if (art != TKindOfToken::ganzeZahl && art != TKindOfToken::kommaZahl)
                return std::nullopt;
            const auto it = getippt_.find(b);
            const std::optional<mpq_class> w = exakterBruch(it != getippt_.end() ? it->second : text);
            if (!w || zahlBits(*w) > duenneBits)
                return std::nullopt;
            return alsDuennesProdukt(sgn(*w) == 0 ? TDuenn{} : TDuenn{{0, *w}});
        }
        if (text.size() != 1 || b->leftTree() == nullptr || b->rightTree() == nullptr)
            return std::nullopt;
        std::optional<TDuennProdukt> l = lesen(b->leftTree(), tiefe + 1);
        if (!l)
            return l;
        std::optional<TDuennProdukt> r = lesen(b->rightTree(), tiefe + 1);
        if (!r)
            return r;
        switch (text[0]) {
        case '+':
        case '-': {
            std::optional<TDuenn> a = duennAusmultipliziert(*l);
            std::optional<TDuenn> c = a ? duennAusmultipliziert(*r) : std::nullopt;
            if (!c)
                return std::nullopt;
            for (const auto& [e, k] : *c) {
                mpq_class& s = (*a)[e];
                s += text[0] == '+' ? k : mpq_class(-k);
                if (zahlBits(s) > duenneBits)
                    return std::nullopt;
            }
            std::erase_if(*a, [](const auto& e) { return sgn(e.second) == 0; });
            if (a->size() > duenneTerme)
                return std::nullopt;
            return alsDuennesProdukt(std::move(*a));
        }
        case '*':
            if (sgn(l->faktor) == 0 || sgn(r->faktor) == 0)
                return alsDuennesProdukt({});
            l->faktor *= r->faktor;
            if (zahlBits(l->faktor) > duenneBits)
                return std::nullopt;
            l->faktoren.insert(l->faktoren.end(), r->faktoren.begin(), r->faktoren.end());
            return l;
        case '/':
            if (!r->faktoren.empty() || sgn(r->faktor) == 0)
                return std::nullopt;
            l->faktor /= r->faktor;
            return l;
        case '^': {
            const mpq_class& e = r->faktor;
            if (!r->faktoren.empty() || e.get_den() != 1 || sgn(e) < 0 || e.get_num() > static_cast<long>(duennerGrad))
                return std::nullopt;
            const long long k = e.get_num().get_si();
            std::optional<TDuenn> c = duenneZahlPotenz(l->faktor, k);
            if (!c)
                return std::nullopt;
            TDuennProdukt p;
            p.faktor = c->begin()->second;
            for (auto& [f, a] : l->faktoren) {
                if (static_cast<double>(a) * static_cast<double>(k) > static_cast<double>(duennerGrad))
                    return std::nullopt;
                if (k > 0)
                    p.faktoren.emplace_back(std::move(f), a * k);
            }
            return p;
        }
        default: return std::nullopt;
        }
    }

private:
    const TTermTree& baum_;
    const std::unordered_map<const TBinTreeNode*, std::string>& getippt_;
    std::string variable_;
};

// The numbers of zeros counted with their multiplicities.
struct TNullstellenZahl {
    long long negativ = 0;
    long long null = 0;
    long long positiv = 0;
    bool operator==(const TNullstellenZahl&) const = default;
};

// Whether the zeros the solver found of the denominator nenner (value and
// multiplicity) are all of its real zeros, by Descartes' bound above.
bool loeserListeVollstaendig(const std::string& nenner,
                             const std::vector<std::pair<long double, std::int64_t>>& nullstellen)
{
    TTermTree baum(nenner);
    std::unordered_map<const TBinTreeNode*, std::string> getippt;
    if (!mitGetipptenZahlenBauen(baum, getippt))
        return false;
    TDuennLeser leser(baum, getippt);
    const std::optional<TDuennProdukt> p = leser.lesen(baum.root, 0);
    if (!p || sgn(p->faktor) == 0)
        return false;
    TNullstellenZahl schranke;
    for (const auto& [f, a] : p->faktoren) {
        long long positiv = 0;
        long long negativ = 0;
        int vorher = 0;
        int vorherNegativ = 0;
        for (const auto& [e, c] : f) {
            const int v = sgn(c);
            const int w = e % 2 == 0 ? v : -v;
            positiv += vorher != 0 && v != vorher ? 1 : 0;
            negativ += vorherNegativ != 0 && w != vorherNegativ ? 1 : 0;
            vorher = v;
            vorherNegativ = w;
        }
        schranke.positiv += a * positiv;
        schranke.negativ += a * negativ;
        schranke.null += a * f.begin()->first;
    }
    TNullstellenZahl gefunden;
    for (const auto& [x, k] : nullstellen)
        (x > 0 ? gefunden.positiv : x < 0 ? gefunden.negativ : gefunden.null) += k;
    return gefunden == schranke;
}

// A bound on the amounts of the real zeros of the denominator nenner read
// as above: Fujiwara's bound 2*max |c(n-k)/c(n)|^(1/k) over the terms below
// the leading one of each factor (the constant term's ratio halved first);
// nullopt where it does not read so. x^5000-3x^2+0,1 gives 2,0004.., and
// the bound of p(x/s) is s times that of p.
std::optional<long double> nullstellenSchranke(const std::string& nenner)
{
    TTermTree baum(nenner);
    std::unordered_map<const TBinTreeNode*, std::string> getippt;
    if (!mitGetipptenZahlenBauen(baum, getippt))
        return std::nullopt;
    TDuennLeser leser(baum, getippt);
    const std::optional<TDuennProdukt> p = leser.lesen(baum.root, 0);
    if (!p || sgn(p->faktor) == 0)
        return std::nullopt;
    // log2 |q| of a rational far beyond the range of a long double
    auto log2Betrag = [](const mpq_class& q) {
        long e = 0;
        const double m = mpz_get_d_2exp(&e, q.get_num_mpz_t());
        long f = 0;
        const double d = mpz_get_d_2exp(&f, q.get_den_mpz_t());
        return std::log2(std::fabs(static_cast<long double>(m))) + static_cast<long double>(e) -
               std::log2(static_cast<long double>(d)) - static_cast<long double>(f);
    };
    long double groesste = -std::numeric_limits<long double>::infinity();
    for (const auto& [f, a] : p->faktoren) {
        const auto& [n, fuehrend] = *f.rbegin();
        const long double lf = log2Betrag(fuehrend);
        for (const auto& [e, c] : f) {
            if (e == n)
                continue;
            const long double l = log2Betrag(c) - lf - (e == 0 ? 1 : 0);
            groesste = std::max(groesste, l / static_cast<long double>(n - e));
        }
    }
    // a factor that is a monomial has only the zero 0
    if (groesste == -std::numeric_limits<long double>::infinity())
        return 0.0L;
    const long double s = 2 * std::exp2(groesste);
    if (!std::isfinite(s))
        return std::nullopt;
    return s;
}

// The position of an exact zero as the gap lists show it: a rational one
// typed with more digits than the solver holds with all the digits of its
// decimal, any other rounded once.
std::string wurzelText(const TReelleWurzel& w)
{
    std::string text;
    if (w.rational && !vomLoeserGehalten(w.x))
        text = exakterDezimalText(w.x);
    return text.empty() ? floatToDezimalStr(w.gerundet) : text;
}

// The distinct real zeros of the factors of low degree of n, each factor
// searched on its own budget: where the search of the whole product ran
// out of its work, these are still known ((x-2)*((x-0,7)^700*(x+0,3)^700-x)
// has the gap 2 whatever the zeros of the long factor are).
std::vector<TReelleWurzel> wurzelnKleinerFaktoren(const TPolynomProdukt& n)
{
    // (a factor of a degree the solver solves costs little)
    constexpr std::int64_t kleinerGrad = 10;
    std::vector<TReelleWurzel> ergebnis;
    for (const auto& [f, a] : n.faktoren) {
        if (gradQ(f) < 1 || gradQ(f) > kleinerGrad)
            continue;
        TPolynomProdukt einzeln;
        einzeln.faktoren.emplace_back(f, a);
        TAufwand aufwand = lueckenAufwand();
        for (const TReelleWurzel& w : reelleWurzeln(einzeln, &aufwand)) {
            if (aufwand.erschoepft)
                break;
            const bool da = std::any_of(ergebnis.begin(), ergebnis.end(),
                                        [&w](const TReelleWurzel& v) { return gleicheWurzel(v, w); });
            if (!da)
                ergebnis.push_back(w);
        }
    }
    return ergebnis;
}

// The gaps of zaehler/nenner from the exact zeros of both, where the two
// read as polynomials with exact coefficients and one of them is beyond
// the solver (exaktSuchen: a degree above 10, or a coefficient typed with
// more digits than its values hold, whose roots 1 and 1+10^(-18) would be
// one); nullopt otherwise. Where the search of zeros runs out of its work
// budget, erschoepft is set and the list is empty. zuGross tells whether
// the denominator was refused only for its degree or the work of its zeros
// (see polynomProduktAusText); then nullopt, and the solver may still know
// its zeros where it is a power term (x^5000-1).
std::optional<std::unique_ptr<TSortListe>> exakteLuecken(const std::string& zaehler,
                                                         const std::string& nenner, bool& erschoepft,
                                                         bool& zuGross)
{
    erschoepft = false;
    std::string vz;
    std::string vn;
    const std::optional<TPolynomProdukt> Z = polynomProduktAusText(zaehler, vz);
    const std::optional<TPolynomProdukt> N = polynomProduktAusText(nenner, vn, &zuGross);
    if (!Z || !N || sgn(Z->faktor) == 0 || N->faktoren.empty() ||
        (!vz.empty() && !vn.empty() && vz != vn))
        return std::nullopt;
    if (!exaktSuchen(*Z, *N))
        return std::nullopt;
    TAufwand aufwand = lueckenAufwand();
    const std::vector<TReelleWurzel> wn = reelleWurzeln(*N, &aufwand);
    std::vector<TReelleWurzel> wz;
    if (!Z->faktoren.empty() && !wn.empty() && !aufwand.erschoepft)
        wz = reelleWurzeln(*Z, &aufwand);
    auto ergebnis = std::make_unique<TSortListe>();
    if (aufwand.erschoepft) {
        // the zeros of the short factors, of a kind not known (the long
        // factor or the numerator may share them)
        erschoepft = true;
        for (const TReelleWurzel& w : wurzelnKleinerFaktoren(*N))
            ergebnis->insert(new TGenaueLuecke(w.gerundet, TLueckenArt::unbekannt, w.x, wurzelText(w)));
        return ergebnis;
    }
    for (const TReelleWurzel& w : wn) {
        int k = 0;
        for (const TReelleWurzel& z : wz)
            if (gleicheWurzel(z, w))
                k = z.vielfachheit;
        const int d = w.vielfachheit;
        TLueckenArt art = TLueckenArt::hebbar;
        if (k < d)
            art = (d - k) % 2 == 1 ? TLueckenArt::polMit : TLueckenArt::polOhne;
        ergebnis->insert(new TGenaueLuecke(w.gerundet, art, w.x, wurzelText(w)));
    }
    return ergebnis;
}

// The zeros of a denominator nenner as gaps of unknown kind, from its exact
// coefficients where it reads as a polynomial beyond the solver (as in
// exakteLuecken); nullopt otherwise. erschoepft and zuGross as there.
std::optional<std::vector<TReelleWurzel>> exakteNennerNullstellen(const std::string& nenner, bool& erschoepft,
                                                                  bool& zuGross)
{
    erschoepft = false;
    std::string v;
    const std::optional<TPolynomProdukt> N = polynomProduktAusText(nenner, v, &zuGross);
    if (!N || N->faktoren.empty() || !exaktSuchen(*N, *N))
        return std::nullopt;
    TAufwand aufwand = lueckenAufwand();
    std::vector<TReelleWurzel> w = reelleWurzeln(*N, &aufwand);
    if (aufwand.erschoepft) {
        erschoepft = true;
        w = wurzelnKleinerFaktoren(*N);
    }
    return w;
}

// The zeros of a denominator nenner in [li; re] from its exact
// coefficients, where it reads as a polynomial with exact coefficients and
// its zeros are found within the gaps' work budget; nullopt otherwise
// (Newton's search looks then).
std::optional<std::vector<TReelleWurzel>> exakteNennerNullstellenIn(const std::string& nenner, long double li,
                                                                    long double re)
{
    if (!std::isfinite(li) || !std::isfinite(re))
        return std::nullopt;
    std::string v;
    const std::optional<TPolynomProdukt> N = polynomProduktAusText(nenner, v);
    if (!N || N->faktoren.empty())
        return std::nullopt;
    TAufwand aufwand = lueckenAufwand();
    std::vector<TReelleWurzel> w = reelleWurzeln(*N, &aufwand);
    if (aufwand.erschoepft)
        return std::nullopt;
    const mpq_class l = binaerwert(li);
    const mpq_class r = binaerwert(re);
    std::vector<TReelleWurzel> innen;
    for (TReelleWurzel& z : w)
        if (z.x >= l && z.x <= r && std::isfinite(z.gerundet))
            innen.push_back(std::move(z));
    return innen;
}

// The zeros of a denominator that is a product of polynomials and of
// logarithms of polynomials, ln(P) or a whole power of it
// (x*ln(1,00000000000000000001*x)), from their exact coefficients, where
// one of them holds a number typed with more digits than the solver's
// values: ln(P) is 0 where P is 1, so its zeros are those of P - 1, for
// ln(a*x) the exact 1/a, which 80 bits round to 1 when a is that close to
// it. nullopt for any other denominator, where the solver holds every
// coefficient (it finds these zeros then), and where the search runs out
// of its work.
std::optional<std::vector<TReelleWurzel>> lnNennerNullstellen(const std::string& nenner)
{
    TTermTree baum(nenner);
    std::unordered_map<const TBinTreeNode*, std::string> getippt;
    if (!mitGetipptenZahlenBauen(baum, getippt) || baum.root == nullptr)
        return std::nullopt;
    std::string variable;
    std::vector<TPolynomProdukt> polynome;
    bool mitLn = false;
    bool lang = false;
    std::vector<const TBinTreeNode*> offen{baum.root};
    while (!offen.empty()) {
        const TBinTreeNode* b = offen.back();
        offen.pop_back();
        if (b == nullptr)
            return std::nullopt;
        if (baum.kind(b) == TKindOfToken::mal) {
            offen.push_back(b->left);
            offen.push_back(b->right);
            continue;
        }
        // (ln(P)^k, k a whole number from 1 on, has the zeros of ln(P))
        long double k = 0;
        const TBinTreeNode* f = b;
        if (baum.kind(b) == TKindOfToken::hoch && b->right != nullptr && baum.varCount(b->right) == 0 &&
            baum.istZahl(b->right, k) && k >= 1 && k == std::trunc(k))
            f = b->left;
        const bool ln = f != nullptr && baum.kind(f) == TKindOfToken::klammerauf && f->left != nullptr &&
                        baum.kindOfFunction(f->left) == TKindOfFunction::ln;
        if (!ln)
            f = b;
        std::optional<TPolynomProdukt> p = polynomProduktAusBaum(baum, ln ? f->right : f, getippt, variable);
        if (!p)
            return std::nullopt;
        lang = lang || !koeffizientenGehalten(*p) || !vomLoeserGehalten(p->faktor);
        if (ln) {
            TPolynomQ q = ausmultipliziert(*p);
            if (q.empty())
                q.push_back(0);
            q[0] -= 1;
            polynomQ::kuerzen(q);
            // (ln(1) is 0 everywhere: the solver's route tells that)
            if (q.empty())
                return std::nullopt;
            TPolynomProdukt minusEins;
            if (q.size() > 1)
                minusEins.faktoren.emplace_back(std::move(q), 1);
            else
                minusEins.faktor = q[0];
            p = std::move(minusEins);
            mitLn = true;
        }
        // (a factor 0 leaves the quotient without a value anywhere)
        if (sgn(p->faktor) == 0)
            return std::nullopt;
        polynome.push_back(std::move(*p));
    }
    if (!mitLn || !lang)
        return std::nullopt;
    TAufwand aufwand = lueckenAufwand();
    std::vector<TReelleWurzel> ergebnis;
    for (const TPolynomProdukt& p : polynome) {
        if (p.faktoren.empty())
            continue;
        for (TReelleWurzel& w : reelleWurzeln(p, &aufwand)) {
            const bool da = std::any_of(ergebnis.begin(), ergebnis.end(),
                                        [&w](const TReelleWurzel& v) { return gleicheWurzel(v, w); });
            if (!da)
                ergebnis.push_back(std::move(w));
        }
        if (aufwand.erschoepft)
            return std::nullopt;
    }
    return ergebnis;
}

}  // namespace

std::unique_ptr<TSortListe> TDiffMethoden::bruchLuecken(const TBruchFunktion& f) const
{
    TAufwand aufwand = lueckenAufwand();
    const TPolynomQ g = exaktesPolynomIntern::ggT(f.zaehler, f.nenner, &aufwand);
    if (aufwand.erschoepft || g.empty())
        return nullptr;
    const TPolynomQ z = polynomQ::quotient(f.zaehler, g);
    const TPolynomQ n = polynomQ::quotient(f.nenner, g);
    const std::vector<TReelleWurzel> pole = reelleWurzeln(n, &aufwand);
    const std::vector<TReelleWurzel> stellen = reelleWurzeln(f.luecken, &aufwand);
    if (aufwand.erschoepft)
        return nullptr;
    auto ergebnis = std::make_unique<TSortListe>();
    for (const TReelleWurzel& w : stellen) {
        // beyond the 80-bit range: the solver's route tells what it can
        if (!std::isfinite(w.gerundet) || (w.gerundet == 0 && w.x != 0))
            return nullptr;
        const auto pol = std::find_if(pole.begin(), pole.end(),
                                      [&w](const TReelleWurzel& p) { return gleicheWurzel(p, w); });
        TLueckenArt art = TLueckenArt::hebbar;
        std::optional<long double> wert;
        if (pol != pole.end())
            art = pol->vielfachheit % 2 == 1 ? TLueckenArt::polMit : TLueckenArt::polOhne;
        else if (w.rational)
            wert = gerundet(mpq_class(wertQ(z, w.x) / wertQ(n, w.x)));
        else
            wert = quotientBei(w, z, n);
        auto l = std::make_unique<TGenaueLuecke>(w.gerundet, art, w.x, wurzelText(w));
        l->lueckenWert = wert;
        if (ergebnis->insert(l.get()))
            l.release();
    }
    return ergebnis;
}

std::string TDiffMethoden::bruchAsymptote(const TBruchFunktion& f, const std::string& variable) const
{
    TPolynomQ ganz;
    TPolynomQ rest;
    polynomQ::teilen(f.zaehler, f.nenner, ganz, rest);
    polynomQ::kuerzen(ganz);
    if (ganz.empty())
        return {};
    // each coefficient rounded once, the term in the form the simplifier
    // gives a whole part
    const std::string x = variable.empty() ? std::string("x") : variable;
    std::string text;
    for (std::size_t k = ganz.size(); k-- > 0;) {
        if (sgn(ganz[k]) == 0)
            continue;
        text += (text.empty() ? "" : "+") + std::string("(") + floatToDezimalStr(gerundet(ganz[k])) + ")";
        if (k > 0)
            text += "*" + x + (k > 1 ? "^" + std::to_string(k) : "");
    }
    TIntTermTree baum(text, variable, optionen, 3);
    baum.build();
    if (!baum.noError())
        return text;
    baum.simplify();
    return baum.gettermstring(baum.root, TZahlDarstellung::alsDezimalZahl);
}

std::unique_ptr<TSortListe> TDiffMethoden::nullstellenAlgebraisch(const std::string& s,
                                                                  bool gebrochen)
{
    TOption option;
    option.binomAufloesen = false;
    option.ergebnisTeilFaktorisieren = false;
    option.hypErsetzen = true;
    option.trigPythagorasAnwenden = true;
    option.quotientInProduktVerwandeln = true;
    option.ausmultiplizieren = false;
    TSolveTermTree baum(s + "=0", option);
    if (berechnungAnalysis == TBerechnungAnalysis::berechneUntersuchung ||
        berechnungAnalysis == TBerechnungAnalysis::berechneWendetangenten)
        baum.gradDifferenz = 10;
    baum.build();
    if (baum.noError())
        baum.solve(false, zahlDarstellung);
    loesenErschoepft = baum.simpTermTreeError.number == TSimpTermTree::fehlerArbeitsGrenze;
    if (loesenErschoepft)
        return std::make_unique<TSortListe>();
    if ((baum.exponentenFehler ||
         baum.solveTermTreeError.number == TSolveTermTree::fehlerGradDifferenz) &&
        !angezeigt) {
        loesungsweg("Der Grad eines im Funktionsterm vorkommenden Polynoms darf nicht größer als " +
                    floatToDezimalStr(10) +
                    " sein - außer bei Potenztermen oder multiquadratischen Termen");
        loesungsweg("Da in einem der Terme ein derartiges Polynom vorkommt, können evtl. nicht "
                    "alle Definitionslücken bestimmt werden");
        angezeigt = true;
    }
    return std::unique_ptr<TSortListe>(gebrochen ? baum.ordnungsliste.copy()
                                                 : baum.loesungsListe.copy());
}

std::unique_ptr<TSortListe> TDiffMethoden::definitionsLueckenAlgebraisch(const TDiffTermTree& t,
                                                                         std::uint64_t bruchSchritte)
{
    lueckenUnvollstaendig = false;
    std::unique_ptr<TDiffTermTree> kopie(t.copy());
    if (!kopie->gebrochenRationalerTerm()) {
        if (bruchSchritte == 0) {
            kopie->inEinenBruchUmgewandelt(false);
            // (a task's shared budget spent on it: as below)
            if (TSimpTermTree::aufgabenRest() != nullptr &&
                kopie->simpTermTreeError.number == TSimpTermTree::fehlerArbeitsGrenze)
                return definitionsLueckenAlgebraischSonstig(t);
        } else {
            // A sum of many fractions multiplied out over their common
            // denominator costs work that grows with every fraction (eight
            // took seconds); each fraction's denominator has the same zeros.
            kopie->begrenztAusfuehren(bruchSchritte, [&kopie] { kopie->inEinenBruchUmgewandelt(false); });
            if (kopie->simpTermTreeError.number == TSimpTermTree::fehlerArbeitsGrenze)
                return definitionsLueckenAlgebraischSonstig(t);
        }
    }
    if (kopie->gebrochenRationalerTerm() && istDivision(*kopie, kopie->root))
        return definitionsLueckenAlgebraischGebrochenRational(*kopie);
    return definitionsLueckenAlgebraischSonstig(*kopie);
}

std::unique_ptr<TSortListe> TDiffMethoden::definitionsLueckenAlgebraisch(const TBinTreeNode* b)
{
    if (funktionsTermtree == nullptr || b == nullptr)
        return std::make_unique<TSortListe>();
    TIntTermTree teil(funktionsTermtree->gettermstring(b, TZahlDarstellung::alsDezimalZahl),
                      funktionsTermtree->funktionsVariable, funktionsTermtree->option, 3);
    teil.build();
    if (!teil.noError())
        return std::make_unique<TSortListe>();
    return definitionsLueckenAlgebraisch(teil);
}

std::unique_ptr<TSortListe> TDiffMethoden::definitionsLueckenAlgebraischGebrochenRational(
    const TDiffTermTree& t)
{
    auto ergebnis = std::make_unique<TSortListe>();
    if (!istDivision(t, t.root))
        return ergebnis;
    const std::string zaehlerText = t.gettermstring(t.root->leftTree(), TZahlDarstellung::alsDezimalZahl);
    const std::string nennerText = t.gettermstring(t.root->rightTree(), TZahlDarstellung::alsDezimalZahl);
    const auto lueckenAufwandMelden = [this] {
        lueckenUnvollstaendig = true;
        aufwandMelden(angezeigt, [this](const char* z) { loesungsweg(z); });
    };
    bool erschoepft = false;
    bool zuGross = false;
    if (std::optional<std::unique_ptr<TSortListe>> exakt =
            exakteLuecken(zaehlerText, nennerText, erschoepft, zuGross)) {
        if (erschoepft)
            lueckenAufwandMelden();
        return std::move(*exakt);
    }
    // (a solve that ran out of its work found no zero of its term: the
    // denominator's zeros are not known, a zero of the numerator's not
    // known to lift a gap)
    auto zaehler = nullstellenAlgebraisch(zaehlerText, true);
    if (loesenErschoepft) {
        lueckenAufwandMelden();
        return ergebnis;
    }
    auto nenner = nullstellenAlgebraisch(nennerText, true);
    if (loesenErschoepft) {
        lueckenAufwandMelden();
        return ergebnis;
    }
    for (int i = 0; i < nenner->count(); ++i) {
        const auto* n = static_cast<const TLoesungMitOrdnung*>(nenner->getElemN(i));
        std::int64_t k = 0;
        for (int j = 0; j < zaehler->count(); ++j) {
            const auto* z = static_cast<const TLoesungMitOrdnung*>(zaehler->getElemN(j));
            if (z->compare(n) == 0)
                k = z->ordnung;
        }
        const std::int64_t d = n->ordnung;
        TLueckenArt art = TLueckenArt::hebbar;
        if (k < d)
            art = (d - k) % 2 == 1 ? TLueckenArt::polMit : TLueckenArt::polOhne;
        ergebnis->insert(new TLuecke(n->wert, art));
    }
    // A denominator beyond the exact search's bounds keeps the zeros the
    // solver finds of it; where they are not known to be all of them
    // (x^5000-3x^2+0,1, of which it finds none, or (x-2)*(x^5000-3x^2+0,1),
    // of which it finds 2), the note says that not all gaps may be found.
    if (zuGross) {
        std::vector<std::pair<long double, std::int64_t>> gefunden;
        for (int i = 0; i < nenner->count(); ++i) {
            const auto* n = static_cast<const TLoesungMitOrdnung*>(nenner->getElemN(i));
            gefunden.emplace_back(n->wert, n->ordnung);
        }
        if (!loeserListeVollstaendig(nennerText, gefunden))
            lueckenAufwandMelden();
    }
    return ergebnis;
}

std::unique_ptr<TSortListe> TDiffMethoden::definitionsLueckenAlgebraischSonstig(
    const TDiffTermTree& t)
{
    // One budget for the solves of all denominators (within a task's, no
    // more than is left of it): the denominators of nested tan, each a
    // periodic equation in the one inside it, took minutes.
    const TSimpTermTree::TAufgabenArbeit arbeit(lueckenLoesenSchritte);
    const int nennerGrenze = std::max<int>(maxElemente, TBinTreeNode::count(t.root));
    std::unique_ptr<TDiffTermTree> kopie(t.copy());
    ersetzeTrigQuotienten(*kopie);
    auto ergebnis = std::make_unique<TSortListe>();
    // the gaps from exact zeros, kept apart: a list holds one class
    auto exakte = std::make_unique<TSortListe>();
    const auto lueckenAufwandMelden = [this] {
        lueckenUnvollstaendig = true;
        aufwandMelden(angezeigt, [this](const char* z) { loesungsweg(z); });
    };
    // Bottom-up: left subtree, right subtree, node. Once the solve of a
    // denominator ran out of its work, no further one is begun (nested
    // denominators cost more the further out they lie).
    bool abgebrochen = false;
    // (the denominators searched: tan written as sin/cos repeats the inner
    // ones, those of tan(tan(tan(x))) four times cos(x); the same
    // denominator has the same zeros)
    std::set<std::string> gesucht;
    auto besuchen = [&](auto& selbst, const TBinTreeNode* b) -> void {
        if (b == nullptr || abgebrochen)
            return;
        selbst(selbst, b->leftTree());
        selbst(selbst, b->rightTree());
        if (abgebrochen || !istDivision(*kopie, b))
            return;
        // A denominator longer than the term given and than a typed term may
        // be comes from tan written as sin/cos, nested: each level doubles
        // the one inside it, and the solve of the periodic families of the
        // sixth level of x*tan(tan(...)) took half a minute within its work
        // budget (the families are not all counted in it). Neither it nor
        // the ones around it are sought.
        if (TBinTreeNode::count(b->rightTree()) > nennerGrenze) {
            lueckenAufwandMelden();
            abgebrochen = true;
            return;
        }
        const std::string nenner = kopie->gettermstring(b->rightTree(), TZahlDarstellung::alsDezimalZahl);
        if (!gesucht.insert(nenner).second)
            return;
        bool erschoepft = false;
        // each exact zero once among the exact gaps
        const auto eintragen = [&exakte](const std::vector<TReelleWurzel>& wurzeln) {
            for (const TReelleWurzel& w : wurzeln) {
                auto l = std::make_unique<TGenaueLuecke>(w.gerundet, TLueckenArt::unbekannt, w.x, wurzelText(w));
                bool da = false;
                for (int j = 0; j < exakte->count() && !da; ++j)
                    da = exakte->getElemN(j)->compare(l.get()) == 0;
                if (!da && exakte->insert(l.get()))
                    l.release();
            }
        };
        bool zuGross = false;
        if (const std::optional<std::vector<TReelleWurzel>> exakt =
                exakteNennerNullstellen(nenner, erschoepft, zuGross)) {
            if (erschoepft)
                lueckenAufwandMelden();
            eintragen(*exakt);
            return;
        }
        if (const std::optional<std::vector<TReelleWurzel>> exakt = lnNennerNullstellen(nenner)) {
            eintragen(*exakt);
            return;
        }
        auto loesungen = nullstellenAlgebraisch(nenner, false);
        if (loesenErschoepft) {
            lueckenAufwandMelden();
            abgebrochen = true;
            return;
        }
        // as in definitionsLueckenAlgebraischGebrochenRational; the
        // solver's list here holds each zero once, and only where that falls
        // short of the bound are the multiplicities asked for
        if (zuGross) {
            std::vector<std::pair<long double, std::int64_t>> gefunden;
            for (int i = 0; i < loesungen->count(); ++i)
                gefunden.emplace_back(static_cast<const TExtended*>(loesungen->getElemN(i))->getValue(), 1);
            bool vollstaendig = loeserListeVollstaendig(nenner, gefunden);
            if (!vollstaendig && !loesungen->empty()) {
                const std::unique_ptr<TSortListe> mitOrdnung = nullstellenAlgebraisch(nenner, true);
                abgebrochen = loesenErschoepft;
                gefunden.clear();
                for (int i = 0; i < mitOrdnung->count(); ++i) {
                    const auto* n = static_cast<const TLoesungMitOrdnung*>(mitOrdnung->getElemN(i));
                    gefunden.emplace_back(n->wert, n->ordnung);
                }
                vollstaendig = loeserListeVollstaendig(nenner, gefunden);
            }
            if (!vollstaendig)
                lueckenAufwandMelden();
        }
        // (a zero two denominators share, as 1/x in (1+1/x)^x, is one gap;
        // -0 is 0)
        for (int i = 0; i < loesungen->count(); ++i) {
            const long double x = static_cast<const TExtended*>(loesungen->getElemN(i))->getValue() + 0.0L;
            bool da = false;
            for (int j = 0; j < ergebnis->count() && !da; ++j)
                da = static_cast<const TLuecke*>(ergebnis->getElemN(j))->wert == x;
            auto l = std::make_unique<TLuecke>(x, TLueckenArt::unbekannt);
            if (!da && ergebnis->insert(l.get()))
                l.release();
        }
    };
    besuchen(besuchen, kopie->root);
    if (exakte->empty())
        return ergebnis;
    // Both kinds: the solver's gaps join the exact ones at their 80-bit
    // values, each once (one within the solver's digits of an exact gap is
    // that gap).
    for (int i = 0; i < ergebnis->count(); ++i) {
        const long double x = static_cast<const TLuecke*>(ergebnis->getElemN(i))->wert;
        bool da = false;
        for (int j = 0; j < exakte->count() && !da; ++j)
            da = gleicherLoeserWert(static_cast<const TLuecke*>(exakte->getElemN(j))->wert, x);
        if (da)
            continue;
        auto l = std::make_unique<TGenaueLuecke>(x, TLueckenArt::unbekannt, binaerwert(x), floatToDezimalStr(x));
        if (exakte->insert(l.get()))
            l.release();
    }
    return exakte;
}

namespace {

// The work allowed for the asymptote (frames of the simplifier's walks,
// see TSimpTermTree::maxArbeitsSchritte).
constexpr std::uint64_t asymptotenSchritte = 3000000;

// Whether the term b without a variable is other than 0 by its form: a
// number or constant other than 0, or a product, quotient or power of
// such (a sum may cancel).
bool gewissNichtNull(const TTermTree& t, const TBinTreeNode* b)
{
    if (b == nullptr)
        return false;
    long double z = 0;
    if (b->left == nullptr || b->right == nullptr)
        return t.istZahlOderKonstante(b, z) && z != 0;
    switch (t.kind(b)) {
    case TKindOfToken::mal:
    case TKindOfToken::geteilt: return gewissNichtNull(t, b->left) && gewissNichtNull(t, b->right);
    case TKindOfToken::hoch: return gewissNichtNull(t, b->left);
    default: return false;
    }
}

// The degree of a polynomial as its form shows it, without multiplying
// out: at most grad, and exactly grad where genau (the leading terms
// cannot cancel).
struct TFormGrad {
    long double grad = 0;
    bool genau = false;
};

// The degree of the polynomial b in its one variable read from its form:
// the variable 1, a term without it 0 (exactly where it is surely not 0),
// a product the sum of its factors', a power by a whole number n >= 0 n
// times its base's, a quotient by a term without the variable its
// numerator's, a sum or difference the larger of its parts' (exactly only
// where the part of the larger degree has it exactly and the other's is
// smaller). nullopt where b is no polynomial in that form (a call of a
// function of the variable, the variable in a denominator or exponent).
std::optional<TFormGrad> formGrad(const TTermTree& t, const TBinTreeNode* b)
{
    if (b == nullptr)
        return std::nullopt;
    if (t.varCount(b) == 0)
        return TFormGrad{0, gewissNichtNull(t, b)};
    if (b->left == nullptr || b->right == nullptr)
        return t.kind(b) == TKindOfToken::variable ? std::optional(TFormGrad{1, true}) : std::nullopt;
    const TKindOfToken k = t.kind(b);
    if (k == TKindOfToken::geteilt)
        return t.varCount(b->right) == 0 ? formGrad(t, b->left) : std::nullopt;
    if (k == TKindOfToken::hoch) {
        long double n = 0;
        const std::optional<TFormGrad> basis = formGrad(t, b->left);
        if (!basis || !t.istZahl(b->right, n) || !(n >= 0) || n != std::trunc(n))
            return std::nullopt;
        return TFormGrad{n * basis->grad, basis->genau};
    }
    if (k != TKindOfToken::plus && k != TKindOfToken::minus && k != TKindOfToken::mal)
        return std::nullopt;
    const std::optional<TFormGrad> l = formGrad(t, b->left);
    const std::optional<TFormGrad> r = formGrad(t, b->right);
    if (!l || !r)
        return std::nullopt;
    if (k == TKindOfToken::mal)
        return TFormGrad{l->grad + r->grad, l->genau && r->genau};
    return TFormGrad{std::max(l->grad, r->grad),
                     (l->grad > r->grad && l->genau) || (r->grad > l->grad && r->genau)};
}

}  // namespace

std::string TDiffMethoden::asymptote(const TDiffTermTree& t, std::string& fehlerText)
{
    fehlerText.clear();
    std::string ergebnis;
    // The typed function as one exact quotient: its whole part by exact
    // division, without bringing the tree into one fraction (a sum of eight
    // fractions ran out of the click's work there).
    if (&t == funktionsTermtree.get())
        if (const std::optional<TBruchFunktion> b = getippteBruchFunktion(*funktionsTermtree)) {
            ergebnis = bruchAsymptote(*b, t.funktionsVariable);
            weitererFunktionstermTree = std::make_unique<TIntTermTree>(ergebnis.empty() ? std::string("0") : ergebnis,
                                                                       t.funktionsVariable, optionen, 3);
            weitererFunktionstermTree->build();
            return ergebnis;
        }
    // A quotient of polynomials whose numerator has a smaller degree than
    // its denominator, read from their form, leaves no whole part in the
    // division: the x-axis is its asymptote. Long products need not be
    // multiplied out for that (1/((x-2)*((x-0,7)^30*(x+0,3)^30-x)), or the
    // same multiplied out by the sketch in Horner's form, which brought
    // into one fraction takes more work than a click may).
    TVarSet variablen;
    if (t.varCount(variablen) == 1 && istDivision(t, t.root)) {
        const std::optional<TFormGrad> zaehler = formGrad(t, t.root->left);
        const std::optional<TFormGrad> nenner = formGrad(t, t.root->right);
        if (zaehler && nenner && nenner->genau && zaehler->grad < nenner->grad) {
            weitererFunktionstermTree = std::make_unique<TIntTermTree>("0", t.funktionsVariable, optionen, 3);
            weitererFunktionstermTree->build();
            return ergebnis;
        }
    }
    std::unique_ptr<TDiffTermTree> kopie(t.copy());
    // Bringing a long product into one fraction multiplies it out: the
    // work is bounded, and past the bound the asymptote is not given.
    bool bruch = false;
    kopie->begrenztAusfuehren(asymptotenSchritte, [&] { bruch = kopie->inEinenBruchUmgewandelt(true); });
    if (kopie->simpTermTreeError.number == TSimpTermTree::fehlerArbeitsGrenze) {
        fehlerText = kopie->getErrorText();
        return ergebnis;
    }
    if (!bruch || !kopie->gebrochenRationalerTerm() || !istDivision(*kopie, kopie->root)) {
        fehlerText = "Da kein gebrochen rationaler Term vorliegt, existiert auch keine Asymptote";
        return ergebnis;
    }
    TBinTreeNode* ganz = nullptr;
    TBinTreeNode* rest = nullptr;
    kopie->begrenztAusfuehren(asymptotenSchritte,
                              [&] { kopie->polynomDivision(kopie->root, ganz, rest, false); });
    std::unique_ptr<TBinTreeNode> ganzTeil(ganz);
    std::unique_ptr<TBinTreeNode> restTeil(rest);
    if (!kopie->noError()) {
        fehlerText = kopie->getErrorText();
        return ergebnis;
    }
    std::string weiterer = "0";
    if (ganzTeil != nullptr) {
        ergebnis = kopie->gettermstring(ganzTeil.get(), TZahlDarstellung::alsDezimalZahl);
        weiterer = ergebnis;
    }
    weitererFunktionstermTree =
        std::make_unique<TIntTermTree>(weiterer, t.funktionsVariable, optionen, 3);
    weitererFunktionstermTree->build();
    return ergebnis;
}

namespace {

// The position of a gap of either kind of list.
long double lueckenStelle(const TBase* e)
{
    if (const auto* l = dynamic_cast<const TLuecke*>(e))
        return l->wert;
    return static_cast<const TTPunkt*>(e)->punkt.v.x;
}

bool definiert(TTermTree& t, long double x, long double& y)
{
    y = t.treeValue(x);
    const bool ok = t.noError() && std::isfinite(y);
    t.resetError();
    return ok;
}

// The message for a value of the integrand too large (or, below the
// smallest normal number, too small) to compute with.
std::string zuGrossText(const std::string& term, long double stelle, bool klein = false)
{
    return "Der Funktionswert des Funktionsterms " + term + " an der Stelle " + floatToDezimalStr(stelle) +
           " im (berechneten) Integrationsintervall ist " + (klein ? "zu klein" : "zu groß") +
           ", um damit zu rechnen";
}

// The common limit of f from the left and from the right of x, when both
// exist and are one value (decided on the term, not on values beside x).
bool stetigeFortsetzung(TDiffMethoden& m, TDiffTermTree& t, long double x, long double& y)
{
    long double links = 0;
    long double rechts = 0;
    if (m.grenzwertBestimmung(t, x, 1e-6L, false, 100, 100, links) != TGrenzWertArt::gExistiert ||
        m.grenzwertBestimmung(t, x, 1e-6L, true, 100, 100, rechts) != TGrenzWertArt::gExistiert)
        return false;
    if (std::fabs(links - rechts) > 8 * std::numeric_limits<long double>::epsilon() * std::fabs(links))
        return false;
    y = links;
    return true;
}

// b is built of numbers and the variable by +, -, * and powers with a
// positive whole exponent: a polynomial, whatever its form.
bool polynomAusdruck(const TDiffTermTree& t, const TBinTreeNode* b, int tiefe)
{
    if (b == nullptr || tiefe > TSimpTermTree::maxRekursionsTiefe)
        return false;
    std::int64_t n = 0;
    switch (t.kind(b)) {
    case TKindOfToken::ganzeZahl:
    case TKindOfToken::kommaZahl:
    case TKindOfToken::variable: return b->leftTree() == nullptr && b->rightTree() == nullptr;
    case TKindOfToken::plus:
    case TKindOfToken::minus:
    case TKindOfToken::mal:
        return polynomAusdruck(t, b->leftTree(), tiefe + 1) && polynomAusdruck(t, b->rightTree(), tiefe + 1);
    case TKindOfToken::hoch:
        return t.istPositiveGanzeZahl(b->rightTree(), n) && polynomAusdruck(t, b->leftTree(), tiefe + 1);
    default: return false;
    }
}

// t is a quotient of two polynomials in one variable as it stands, and so
// one fraction already: its form tells, where gebrochenRationalerTerm reads
// the degree of each side from its coefficients (the exact product of a
// denominator of degree 1001 took a tenth of a second, for a fraction it
// leaves as it is).
bool quotientZweierPolynome(TDiffTermTree& t)
{
    const TBinTreeNode* b = t.root;
    return b != nullptr && t.kind(b) == TKindOfToken::geteilt && t.varCount(b) <= 1 &&
           polynomAusdruck(t, b->leftTree(), 0) && polynomAusdruck(t, b->rightTree(), 0);
}

// The exact zero of the denominator nenner (its text nennerText) that
// Newton's result x stands for, rounded once; x where none is found.
// Beside a zero where the denominator's value is only the rounding of its
// parts Newton's method stops anywhere within that stretch (e^x-1 is 0 in
// 80 bits for |x| below 5*10^(-20), and the search ended at
// 2,54*10^(-20)). The stretch is widened from the last place of x until
// the 80-bit values on its ends tell the zero from its rounding; its
// simplest fraction,
// or fraction times pi, is the place where the denominator is exactly 0
// there. The values only choose which place is tried; the exact zero
// decides (e^x-1-10^(-25) is not 0 at 0, and its gap stays where Newton's
// method found it). The stretch stays within 2^(-20) of the interval's
// width (breite), so that it does not reach a zero of its own.
long double exakteNennerStelle(TDiffTermTree& nenner, const std::string& nennerText, long double x,
                               long double breite)
{
    if (!std::isfinite(x))
        return x;
    long double h = std::fabs(x) * std::numeric_limits<long double>::epsilon();
    if (h == 0)
        h = std::numeric_limits<long double>::denorm_min();
    long double gx = 0;
    if (!definiert(nenner, x, gx))
        return x;
    for (; h <= breite * 0x1p-20L; h *= 2) {
        long double gl = 0;
        long double gr = 0;
        if (!definiert(nenner, x - h, gl) || !definiert(nenner, x + h, gr))
            continue;
        // the sign changes across the stretch, or the values on both ends
        // are far beyond the one at x (a zero of even order)
        const bool wechsel = (gl < 0 && gr > 0) || (gl > 0 && gr < 0);
        if (wechsel || (gl != 0 && gr != 0 && std::fabs(gl) > 16 * std::fabs(gx) && std::fabs(gr) > 16 * std::fabs(gx)))
            break;
    }
    const std::optional<lueckenArt::TStelle> s = lueckenArt::nullstelleUnter(
        nennerText, lueckenArt::kandidaten(x, h), [](const lueckenArt::TStelle&) { return true; });
    return s && std::isfinite(s->wert) ? s->wert : x;
}

}  // namespace

std::unique_ptr<TSortListe> TDiffMethoden::definitionsLueckenNumerisch(const TDiffTermTree& t,
                                                                      long double li,
                                                                      long double re)
{
    std::unique_ptr<TDiffTermTree> kopie(t.copy());
    ersetzeTrigQuotienten(*kopie);
    if (!quotientZweierPolynome(*kopie) && !kopie->gebrochenRationalerTerm())
        kopie->inEinenBruchUmgewandelt(false);
    TOption option;
    option.hypErsetzen = true;
    option.trigPythagorasAnwenden = true;
    option.quotientInProduktVerwandeln = true;
    auto ergebnisListe = std::make_unique<TSortListe>();
    lueckenExaktGesucht = true;
    // (a place two denominators share is one gap)
    const auto einfuegen = [&ergebnisListe](TTPunkt* p) {
        bool da = false;
        for (int j = 0; j < ergebnisListe->count() && !da; ++j)
            da = lueckenStelle(ergebnisListe->getElemN(j)) == p->punkt.v.x;
        if (da || !ergebnisListe->insert(p))
            delete p;
    };
    auto besuchen = [&](auto& selbst, const TBinTreeNode* b) -> void {
        if (b == nullptr)
            return;
        selbst(selbst, b->leftTree());
        selbst(selbst, b->rightTree());
        if (!istDivision(*kopie, b))
            return;
        const std::string nennerText = kopie->gettermstring(b->rightTree(), TZahlDarstellung::alsDezimalZahl);
        // A polynomial with exact coefficients has its gaps from its exact
        // zeros: Newton's search reads its 80-bit values, which beside a
        // vertex only just above 0 (x^2+2*10^12*x+10^24+20000 at -10^12,
        // where x^2 alone is rounded by 2^17) tell nothing of its sign.
        if (const std::optional<std::vector<TReelleWurzel>> exakt = exakteNennerNullstellenIn(nennerText, li, re)) {
            for (const TReelleWurzel& w : *exakt)
                einfuegen(new TTPunkt(TVektorR2{w.gerundet, 0}, TPunktArt::SchnittpunktXAchse, clBlue));
            return;
        }
        lueckenExaktGesucht = false;
        TDiffTermTree nenner(nennerText, kopie->funktionsVariable, option);
        nenner.build();
        if (!nenner.noError())
            return;
        bool gemeldet = false;
        bool fehler = false;
        bool abgebrochen = false;
        auto punkte = nullPunkteMitNewton(nenner, li, re, false, gemeldet, fehler, abgebrochen);
        if (punkte == nullptr)
            return;
        for (int i = 0; i < punkte->count(); ++i) {
            auto* p = static_cast<TTPunkt*>(punkte->getElemN(i)->copy());
            p->punkt.v.x = exakteNennerStelle(nenner, nennerText, p->punkt.v.x, re - li);
            einfuegen(p);
        }
        if (abgebrochen)
            melden("Das Newton-Verfahren wurde nach der Bestimmung von " +
                   floatToDezimalStr(maxNewtonErgebnisse) + " Definitionslücken abgebrochen");
    };
    besuchen(besuchen, kopie->root);
    return ergebnisListe;
}

std::optional<long double> TDiffMethoden::nennerNullstellenSchranke(const TDiffTermTree& t)
{
    std::unique_ptr<TDiffTermTree> kopie(t.copy());
    ersetzeTrigQuotienten(*kopie);
    if (!quotientZweierPolynome(*kopie) && !kopie->gebrochenRationalerTerm())
        kopie->inEinenBruchUmgewandelt(false);
    std::optional<long double> schranke = 0.0L;
    auto besuchen = [&](auto& selbst, const TBinTreeNode* b) -> void {
        if (b == nullptr || !schranke)
            return;
        selbst(selbst, b->leftTree());
        selbst(selbst, b->rightTree());
        if (!schranke || !istDivision(*kopie, b))
            return;
        const std::optional<long double> s =
            nullstellenSchranke(kopie->gettermstring(b->rightTree(), TZahlDarstellung::alsDezimalZahl));
        schranke = s ? std::optional<long double>(std::max(*schranke, *s)) : std::nullopt;
    };
    besuchen(besuchen, kopie->root);
    return schranke;
}

mpq_class TDiffMethoden::getippteGrenze(long double x) const
{
    for (const char* edit : {"LabeledEditLinkeGrenze", "LabeledEditRechteGrenze"})
        if (anzeige != nullptr)
            if (const std::optional<mpq_class> q = exakterBruch(anzeige->text(edit)); q && gerundet(*q) == x)
                return *q;
    return binaerwert(x);
}

bool TDiffMethoden::lueckeImIntervallSuchen(const TDiffTermTree& t, long double l, long double r,
                                            long double& stelle)
{
    // A gap known exactly lies in [l; r] by its exact position against the
    // typed bounds: the gap 1/a of ln(a*x) for a = 1,00000000000000000001
    // lies below 1 and outside [1; 2], though it rounds to 1. One whose
    // exact value is its rounding may be a value of the solver, rounded:
    // it lies in the interval also where its rounding does.
    const mpq_class lq = getippteGrenze(l);
    const mpq_class rq = getippteGrenze(r);
    const auto imIntervall = [&](TSortListe& luecken) {
        for (int i = 0; i < luecken.count(); ++i) {
            const long double x = lueckenStelle(luecken.getElemN(i));
            const auto* genau = dynamic_cast<const TGenaueLuecke*>(luecken.getElemN(i));
            const bool genauInnen = genau != nullptr && genau->exakt >= lq && genau->exakt <= rq;
            const bool vielleichtGerundet = genau == nullptr || genau->exakt == binaerwert(genau->wert);
            if (genauInnen || (vielleichtGerundet && x >= l && x <= r)) {
                stelle = x;
                return true;
            }
        }
        return false;
    };
    const auto luecken = definitionsLueckenAlgebraisch(t);
    if (imIntervall(*luecken))
        return true;
    // Where the algebraic search found none, or not all
    // ((x-2)*(x^5000-3x^2+0,1) gives only 2), Newton's method looks in
    // [l; r].
    if (!lueckenNachsuchen(*luecken, true))
        return false;
    return imIntervall(*definitionsLueckenNumerisch(t, l, r));
}

bool TDiffMethoden::lueckeLiegtImIntervall(TDiffTermTree& t, long double l, long double r,
                                           long double& stelle)
{
    const std::string term = t.gettermstring(TZahlDarstellung::alsDezimalZahl);
    long double y = 0;
    // A value below the smallest normal number is no gap: the numeric sums
    // take it as 0 and decide themselves whether that can reach the result.
    // Neither is a denominator that the evaluator left within the rounding
    // of its summands and that is not 0 exactly (far out,
    // x^2+20000+2*10^12*x+10^24 beside -10^12), as the numeric rules take
    // its exact value (genauerWert.h).
    const std::unique_ptr<TGenauerWert> genau = TGenauerWert::lesen(t);
    auto definiert = [&genau](TTermTree& baum, long double x, long double& wert) {
        if (::definiert(baum, x, wert) || wertZuKlein(baum, x))
            return true;
        if (genau == nullptr)
            return false;
        wert = baum.treeValue(x);
        int fehler = baum.noError() ? 0 : baum.termTreeError.number;
        baum.resetError();
        return fehler == 6 && genau->pruefen({&x, 1}, {&wert, 1}, {&fehler, 1}) && fehler == 0;
    };
    // A typed quotient whose coefficients 80 bits do not hold has its gaps
    // from the exact zeros of its denominator: the tree of
    // 1/(x^2+2*x+1,00000000000000000002) holds 1/(x+1)^2, which has a gap
    // at -1 where the typed function has none.
    if (const std::optional<TExakterBruch> q = getippterBruch(t)) {
        TAufwand aufwand = lueckenAufwand();
        const std::vector<TReelleWurzel> w = reelleWurzeln(q->nenner, &aufwand);
        if (!aufwand.erschoepft) {
            const mpq_class lq = getippteGrenze(l);
            const mpq_class rq = getippteGrenze(r);
            const auto innen = std::find_if(w.begin(), w.end(),
                                            [&](const TReelleWurzel& z) { return z.x >= lq && z.x <= rq; });
            if (innen == w.end())
                return false;
            stelle = innen->gerundet;
            melden("Die Definitionslücke " + floatToDezimalStr(stelle) + " des Funktionsterms " + term +
                   " liegt im (berechneten) Integrationsintervall");
            return true;
        }
    }
    // A bound where the 80-bit value fails only because a gap known
    // exactly lies within the rounding of the evaluation beside it is no
    // gap: 1/(x*ln(a*x)) for a = 1,00000000000000000005 has its gap at 1/a,
    // just below the bound 1, and 80 bits take a*1 as 1. The gap's exact
    // place decides below whether it lies in the interval. (The few units
    // of the last place only tell the evaluator's failure from another
    // cause; they decide no gap: the antiderivative's values at the bound
    // come from its exact parts, and where it has none there the bound is
    // reported.)
    std::unique_ptr<TSortListe> luecken;
    auto randLuecke = [&](long double x) {
        if (definiert(t, x, y))
            return false;
        if (luecken == nullptr)
            luecken = definitionsLueckenAlgebraisch(t);
        const mpq_class xq = getippteGrenze(x);
        const long double rundung = 8 * std::numeric_limits<long double>::epsilon() * std::fabs(x);
        for (int i = 0; i < luecken->count(); ++i) {
            const auto* g = dynamic_cast<const TGenaueLuecke*>(luecken->getElemN(i));
            if (g != nullptr && g->exakt != binaerwert(g->wert) && g->exakt != xq &&
                std::fabs(g->wert - x) <= rundung)
                return false;
        }
        return true;
    };
    bool gefunden = true;
    if (randLuecke(l))
        stelle = l;
    else if (randLuecke(r))
        stelle = r;
    else
        gefunden = lueckeImIntervallSuchen(t, l, r, stelle);
    if (gefunden) {
        if (wertZuGross(t, stelle))
            melden(zuGrossText(term, stelle));
        else
            melden("Die Definitionslücke " + floatToDezimalStr(stelle) + " des Funktionsterms " + term +
                   " liegt im (berechneten) Integrationsintervall");
        return true;
    }
    const long double schritt = (r - l) / 100;
    for (int k = 1; k <= 99; ++k) {
        const long double x = l + k * schritt;
        if (x >= r - schritt)
            break;
        if (!definiert(t, x, y)) {
            stelle = x;
            if (wertZuGross(t, stelle))
                melden(zuGrossText(term, stelle));
            else
                melden("Im (berechneten) Integrationsintervall liegt eine Definitionslücke des "
                       "Funktionsterms " +
                       term + " z.B. " + floatToDezimalStr(stelle));
            return true;
        }
    }
    return false;
}

bool TDiffMethoden::lueckenImIntervall()
{
    for (int i = 0; i < listeVonLuecken.count(); ++i) {
        const long double x = lueckenStelle(listeVonLuecken.getElemN(i));
        if (x >= grlinks && x <= grrechts)
            return true;
    }
    return false;
}

void TDiffMethoden::hebbareLueckenMarkieren(TDiffTermTree& t)
{
    t.exponentenFehler = false;
    for (int i = 0; i < listeVonLuecken.count(); ++i) {
        const TBase* e = listeVonLuecken.getElemN(i);
        const auto* algebraisch = dynamic_cast<const TLuecke*>(e);
        if (algebraisch != nullptr && algebraisch->lueckenArt != TLueckenArt::hebbar)
            continue;
        const long double x = lueckenStelle(e);
        long double y = 0;
        if (algebraisch == nullptr) {
            // A gap Newton's search found lies at a rounded place, where the
            // term may have a value, or none, either way (1/(e^x-3) beside
            // ln(3)): neither that nor the size of the value tells a
            // removable gap from a pole. Its kind and the value that closes
            // it come from both one-sided limits at the exact place it
            // stands for; where none is found it is not marked.
            const std::string term = &t == funktionsTermtree.get() && !funktionsEingabe.empty()
                                         ? funktionsEingabe
                                         : t.gettermstring(TZahlDarstellung::alsDezimalZahl);
            const std::optional<lueckenArt::TUrteil> u = lueckenArt::entscheiden(term, x);
            if (u && u->art == TLueckenArt::hebbar && u->wert && std::isfinite(*u->wert))
                punktListe.insert(new TTPunkt(TVektorR2{x, *u->wert}, TPunktArt::SonstigerPunkt, clWhite));
            continue;
        }
        if (!definiert(t, x, y)) {
            t.zerlegen(true);
            if (t.exponentenFehler) {
                t.resetError();
                continue;
            }
            // The factorisation need not cancel the common factor; then the
            // limits from both sides give the value that closes the gap.
            if (!definiert(t, x, y) && !stetigeFortsetzung(*this, t, x, y)) {
                t.resetError();
                continue;
            }
        }
        punktListe.insert(new TTPunkt(TVektorR2{x, y}, TPunktArt::SonstigerPunkt, clWhite));
    }
}
