// The curve sketch of a typed quotient z/n of polynomials whose
// coefficients hold more digits than the solver's 80-bit values: the term
// reader rounds them, and 1/(x^2+2*x+1+2*10^(-20)) becomes 1/(1+x)^2, whose
// derivatives have no zero, although f' = -(2x+2)/n^2 is 0 at -1, where n
// is 2*10^(-20) and f has its high point 5*10^19. The derivatives are
// formed on the exact coefficients,
//     f^(k) = Z_k / n^(k+1),  Z_0 = z,  Z_(k+1) = Z_k' * n - (k+1) * Z_k * n',
// and the points are the zeros of Z_k where n is not 0, classified by the
// exact signs of the Z_k and of n; the values of f are z/n at the exact
// positions, rounded once.

#include "calculus/diffUnit.h"

#include "calculus/exaktesPolynom.h"
#include "calculus/exaktesPolynomIntern.h"
#include "core/exakteZahl.h"
#include "core/treeclss.h"
#include "symbolic/Inttermclss.h"
#include "symbolic/rationalePolynome.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

namespace {

constexpr int bruchGradGrenze = 64;

bool koeffizientenGehalten(const TPolynomQ& p)
{
    return std::all_of(p.begin(), p.end(), [](const mpq_class& k) { return vomLoeserGehalten(k); });
}

// The sign of f^(k) = Z_k / n^(k+1) from the signs of Z_k and n (n not 0).
int quotientVorzeichen(int k, int zaehler, int nenner)
{
    return k % 2 == 0 ? zaehler * nenner : zaehler;
}

// Z_(k+1) = Z_k' * n - (k+1) * Z_k * n' of f^(k) = Z_k / n^(k+1).
TPolynomQ naechsterZaehler(const TPolynomQ& z, const TPolynomQ& n, int k)
{
    return polynomQ::summe(polynomQ::produkt(ableitungQ(z), n),
                           polynomQ::produkt(polynomQ::produkt(z, ableitungQ(n)), mpq_class(k + 1)), -1);
}

// q > 0 with all its digits: as a decimal where it terminates, else as the
// quotient of two whole numbers.
std::string koeffizientText(const mpq_class& q)
{
    if (std::string d = exakterDezimalText(q); !d.empty())
        return d;
    return exakterDezimalText(mpq_class(q.get_num())) + "/" + exakterDezimalText(mpq_class(q.get_den()));
}

// p (not 0) in the variable x, highest power first.
std::string polynomText(const TPolynomQ& p, const std::string& x)
{
    std::string s;
    for (std::size_t k = p.size(); k-- > 0;) {
        if (sgn(p[k]) == 0)
            continue;
        if (sgn(p[k]) < 0)
            s += "-";
        else if (!s.empty())
            s += "+";
        const mpq_class betrag = abs(p[k]);
        if (k == 0) {
            s += koeffizientText(betrag);
            continue;
        }
        if (betrag != 1)
            s += koeffizientText(betrag) + "*";
        s += x;
        if (k > 1)
            s += "^" + std::to_string(k);
    }
    return s;
}

// Z / n^potenz as a term.
std::string bruchText(const TPolynomQ& z, const TPolynomQ& n, int potenz, const std::string& x)
{
    const std::size_t glieder =
        static_cast<std::size_t>(std::count_if(z.begin(), z.end(), [](const mpq_class& k) { return sgn(k) != 0; }));
    std::string zaehler = polynomText(z, x);
    if (glieder > 1 || sgn(z.back()) < 0)
        zaehler = "(" + zaehler + ")";
    return zaehler + "/(" + polynomText(n, x) + ")" + (potenz > 1 ? "^" + std::to_string(potenz) : "");
}

// A rational term z/n read from a typed tree (n not 0; the quotient not
// reduced), and the product of the denominators it was typed with, each
// factor once (its zeros are the gaps; n loses those of a denominator
// within a denominator).
struct TRationalerTeil {
    TPolynomQ z;
    TPolynomQ n;
    TPolynomQ luecken;
};

// The least common multiple of a and b (neither 0), up to a factor.
TPolynomQ kgV(const TPolynomQ& a, const TPolynomQ& b)
{
    if (gradQ(a) < 1)
        return b;
    if (gradQ(b) < 1)
        return a;
    return polynomQ::produkt(a, polynomQ::quotient(b, exaktesPolynomIntern::ggT(a, b)));
}

// The subtree b as a quotient of polynomials in the variable v with the
// typed numbers ziffern: polynomials, and sums, differences, products,
// quotients and whole powers of such quotients, each numerator and
// denominator of a degree up to bruchGradGrenze. nullopt for anything else.
std::optional<TRationalerTeil> rationalLesen(const TTermTree& baum, const TBinTreeNode* b,
                                             const std::unordered_map<const TBinTreeNode*, std::string>& ziffern,
                                             std::string& v, int tiefe)
{
    if (b == nullptr || tiefe > 200)
        return std::nullopt;
    {
        std::string w = v;
        if (const std::optional<TPolynomProdukt> p = polynomProduktAusBaum(baum, b, ziffern, w)) {
            if (gradQ(*p) > bruchGradGrenze)
                return std::nullopt;
            v = w;
            return TRationalerTeil{ausmultipliziert(*p), TPolynomQ{mpq_class(1)}, TPolynomQ{mpq_class(1)}};
        }
    }
    const std::string& text = TTermTree::knotenText(b);
    if (text.size() != 1 || b->leftTree() == nullptr || b->rightTree() == nullptr)
        return std::nullopt;
    std::optional<TRationalerTeil> l = rationalLesen(baum, b->leftTree(), ziffern, v, tiefe + 1);
    if (!l)
        return std::nullopt;
    std::optional<TRationalerTeil> r = rationalLesen(baum, b->rightTree(), ziffern, v, tiefe + 1);
    if (!r)
        return std::nullopt;
    TRationalerTeil e;
    e.luecken = kgV(l->luecken, r->luecken);
    switch (text[0]) {
    case '+':
    case '-':
        e.z = polynomQ::summe(polynomQ::produkt(l->z, r->n), polynomQ::produkt(r->z, l->n), text[0] == '+' ? 1 : -1);
        e.n = polynomQ::produkt(l->n, r->n);
        break;
    case '*':
        e.z = polynomQ::produkt(l->z, r->z);
        e.n = polynomQ::produkt(l->n, r->n);
        break;
    case '/':
        if (r->z.empty())
            return std::nullopt;
        e.z = polynomQ::produkt(l->z, r->n);
        e.n = polynomQ::produkt(l->n, r->z);
        e.luecken = kgV(e.luecken, r->z);
        break;
    case '^': {
        // a whole number as the exponent
        if (gradQ(r->z) > 0 || gradQ(r->n) > 0 || r->z.empty())
            return std::nullopt;
        const mpq_class k = r->z[0] / r->n[0];
        if (k.get_den() != 1 || abs(k) > bruchGradGrenze)
            return std::nullopt;
        const long hoch = k.get_num().get_si();
        if (hoch < 0) {
            if (l->z.empty())
                return std::nullopt;
            e.luecken = kgV(e.luecken, l->z);
            std::swap(l->z, l->n);
        }
        e.z = TPolynomQ{mpq_class(1)};
        e.n = TPolynomQ{mpq_class(1)};
        for (long i = 0; i < (hoch < 0 ? -hoch : hoch); ++i) {
            e.z = polynomQ::produkt(e.z, l->z);
            e.n = polynomQ::produkt(e.n, l->n);
            if (gradQ(e.z) > bruchGradGrenze || gradQ(e.n) > bruchGradGrenze)
                return std::nullopt;
        }
        break;
    }
    default:
        return std::nullopt;
    }
    polynomQ::kuerzen(e.z);
    polynomQ::kuerzen(e.n);
    if (e.n.empty() || gradQ(e.z) > bruchGradGrenze || gradQ(e.n) > bruchGradGrenze ||
        gradQ(e.luecken) > bruchGradGrenze)
        return std::nullopt;
    return e;
}

// Whether the tree t stands for z/n: its values against the exact ones.
// (10^(-9) only tells the typed function from a tree that stands for
// another one and cannot change a verdict: where it holds, the exact
// quotient decides every point; the tree rounded the typed digits, so it
// agrees only to its rounding.)
bool stehtFuer(TDiffTermTree& t, const TPolynomQ& z, const TPolynomQ& n)
{
    for (const long double s : {-1.625L, 0.375L, 2.5L}) {
        const mpq_class q = binaerwert(s);
        const mpq_class nq = wertQ(n, q);
        if (nq == 0)
            continue;
        const long double exakt = gerundet(mpq_class(wertQ(z, q) / nq));
        const long double y = t.treeValue(s);
        const bool definiert = t.noError();
        t.resetError();
        if (!std::isfinite(exakt))
            continue;
        if (!definiert || !std::isfinite(y))
            return false;
        if (y != exakt && !(std::fabs(y - exakt) <= 1e-9L * std::fabs(exakt)))
            return false;
    }
    return true;
}

}  // namespace

std::optional<TDiffMethoden::TBruchFunktion> TDiffMethoden::getippteBruchFunktion(TDiffTermTree& t) const
{
    if (&t != funktionsTermtree.get() || funktionsEingabe.empty())
        return std::nullopt;
    std::unordered_map<const TBinTreeNode*, std::string> ziffern;
    TTermTree getippt(funktionsEingabe);
    if (!mitGetipptenZahlenBauen(getippt, ziffern))
        return std::nullopt;
    std::string x = t.funktionsVariable.empty() ? std::string("x") : t.funktionsVariable;
    const std::optional<TRationalerTeil> q = rationalLesen(getippt, getippt.root, ziffern, x, 0);
    // (a polynomial has its own exact route)
    if (!q || q->z.empty() || gradQ(q->n) < 1 || !stehtFuer(t, q->z, q->n))
        return std::nullopt;
    return TBruchFunktion{q->z, q->n, q->luecken};
}

std::optional<TDiffMethoden::TExakterBruch> TDiffMethoden::getippterRationalerTerm(TDiffTermTree& t) const
{
    const std::optional<TBruchFunktion> q = getippteBruchFunktion(t);
    if (!q)
        return std::nullopt;
    TExakterBruch b;
    b.nenner = q->nenner;
    b.zaehler.push_back(q->zaehler);
    for (int k = 0; k < 2; ++k) {
        TPolynomQ naechster = naechsterZaehler(b.zaehler.back(), q->nenner, k);
        // f constant beside its gaps: the sketch goes by the tree
        if (naechster.empty())
            return std::nullopt;
        b.zaehler.push_back(std::move(naechster));
    }
    return b;
}

bool TDiffMethoden::rationaleNullstellenErgaenzen(int k, TSortListe& kandidaten)
{
    if (!rationalerTerm || k < 0 || static_cast<std::size_t>(k) >= rationalerTerm->zaehler.size())
        return false;
    // (its own budget: a search stopped here leaves the rounded one, and
    // does not refuse the sketch)
    TAufwand aufwand;
    aufwand.rest = 5e8;
    std::vector<TReelleWurzel> null;
    for (TReelleWurzel& w : reelleWurzeln(rationalerTerm->zaehler[static_cast<std::size_t>(k)], &aufwand))
        // a zero of n is a gap, no point; one beyond the 80-bit range is
        // left to the solver
        if (!istWurzelVon(w, rationalerTerm->nenner) && std::isfinite(w.gerundet) && (w.gerundet != 0 || w.x == 0))
            null.push_back(std::move(w));
    if (aufwand.erschoepft)
        return false;
    // Each place the solver found stands for the exact zero nearest to it;
    // where its digits differ from that zero's, it takes the exact value.
    std::vector<bool> gefunden(null.size(), false);
    for (int i = 0; i < kandidaten.count() && !null.empty(); ++i) {
        TTPunkt& p = *static_cast<TTPunkt*>(kandidaten.getElemN(i));
        const long double x = p.punkt.v.x;
        std::size_t j = 0;
        for (std::size_t m = 1; m < null.size(); ++m)
            if (std::fabs(null[m].gerundet - x) < std::fabs(null[j].gerundet - x))
                j = m;
        if (gefunden[j])
            continue;
        gefunden[j] = true;
        if (!gleicherLoeserWert(x, null[j].gerundet))
            p.punkt.v.x = null[j].gerundet;
    }
    std::string ergaenzt;
    for (std::size_t j = 0; j < null.size(); ++j) {
        if (gefunden[j])
            continue;
        kandidaten.insert(new TTPunkt(TVektorR2{null[j].gerundet, 0}, TPunktArt::SchnittpunktXAchse, clBlue));
        ergaenzt += (ergaenzt.empty() ? "" : " ; ") + zahlToStr(zahlDarstellung, null[j].gerundet);
    }
    if (!ergaenzt.empty())
        regelZeile("Weitere Nullstellen des Polynoms wurden numerisch (durch Intervallhalbierung) bestimmt: " +
                   ergaenzt);
    return true;
}

std::optional<TDiffMethoden::TExakterBruch> TDiffMethoden::getippterBruch(TDiffTermTree& t) const
{
    if (&t != funktionsTermtree.get() || funktionsEingabe.empty())
        return std::nullopt;
    // (built with the typed digits of each number: the tree's leaves hold
    // them rounded to 15 digits, and 1,00000000000000000002 would be read
    // as 1)
    std::unordered_map<const TBinTreeNode*, std::string> ziffern;
    TTermTree getippt(funktionsEingabe);
    if (!mitGetipptenZahlenBauen(getippt, ziffern))
        return std::nullopt;
    const TBinTreeNode* w = getippt.root;
    if (getippt.kind(w) != TKindOfToken::geteilt)
        return std::nullopt;
    const std::string x = t.funktionsVariable.empty() ? std::string("x") : t.funktionsVariable;
    const auto polynom = [&](const TBinTreeNode* b) -> std::optional<TPolynomQ> {
        std::string v = x;
        const std::optional<TPolynomProdukt> p = polynomProduktAusBaum(getippt, b, ziffern, v);
        // (the degree up to which the quotient's derivatives stay within a
        // click's work)
        if (!p || gradQ(*p) > bruchGradGrenze)
            return std::nullopt;
        return ausmultipliziert(*p);
    };
    std::optional<TPolynomQ> zaehler = polynom(w->leftTree());
    std::optional<TPolynomQ> nenner = polynom(w->rightTree());
    if (!zaehler || !nenner)
        return std::nullopt;
    TPolynomQ z = std::move(*zaehler);
    TPolynomQ n = std::move(*nenner);
    polynomQ::kuerzen(z);
    polynomQ::kuerzen(n);
    // (numbers the solver holds keep the sketch as it was)
    if (z.empty() || gradQ(n) < 1 || (koeffizientenGehalten(z) && koeffizientenGehalten(n)))
        return std::nullopt;
    TExakterBruch b;
    b.nenner = n;
    b.zaehler.push_back(z);
    for (int k = 0; k < 2; ++k) {
        TPolynomQ naechster = naechsterZaehler(b.zaehler.back(), n, k);
        // f constant or linear beside its gaps: the sketch goes by the tree
        if (naechster.empty())
            return std::nullopt;
        b.zaehler.push_back(std::move(naechster));
    }
    // The tree must still stand for the typed quotient.
    if (!stehtFuer(t, z, n))
        return std::nullopt;
    return b;
}

int TDiffMethoden::bruchVorzeichen(int k, const mpq_class& x) const
{
    const int n = vorzeichenQ(exakterQuotient->nenner, x);
    if (n == 0)
        return 0;
    return quotientVorzeichen(k, vorzeichenQ(exakterQuotient->zaehler[static_cast<std::size_t>(k)], x), n);
}

std::optional<int> TDiffMethoden::bruchVorzeichen(int k, const TTPunkt& p) const
{
    const TReelleWurzel* w = exakteWurzel(p);
    if (w == nullptr || w->rational)
        return bruchVorzeichen(k, exakteStelle(p));
    const std::optional<int> n = vorzeichenBei(*w, exakterQuotient->nenner);
    const std::optional<int> z = vorzeichenBei(*w, exakterQuotient->zaehler[static_cast<std::size_t>(k)]);
    if (!n || !z)
        return std::nullopt;
    return *n == 0 ? 0 : quotientVorzeichen(k, *z, *n);
}

std::unique_ptr<TSortListe> TDiffMethoden::bruchKandidaten(int k)
{
    auto l = std::make_unique<TSortListe>();
    exakterQuotient->ausserhalb.clear();
    const TPolynomQ& z = exakterQuotient->zaehler[0];
    const TPolynomQ& n = exakterQuotient->nenner;
    for (TReelleWurzel& w : reelleWurzeln(exakterQuotient->zaehler[static_cast<std::size_t>(k)], &exakterAufwand)) {
        // a zero of n is a gap of f, no point
        if (istWurzelVon(w, n))
            continue;
        // the numeric sketch: only the zeros in its interval are points;
        // the others stay neighbours for the signs tested between them
        if (numerischesIntervall &&
            (w.x < binaerwert(numerischesIntervall->first) || w.x > binaerwert(numerischesIntervall->second))) {
            exakterQuotient->ausserhalb.push_back(w.x);
            continue;
        }
        if (!std::isfinite(w.gerundet) || (w.gerundet == 0 && w.x != 0)) {
            // beyond the 80-bit range: listed, not worked on further
            const TPunktArt art = k == 0   ? TPunktArt::SchnittpunktXAchse
                                  : k == 1 ? TPunktArt::PunktErsteNull
                                           : TPunktArt::PunktZweiteNull;
            fernePunkte.push_back({art, zahlText(w.x), k == 0 ? "0" : zahlText(wertQ(z, w.x) / wertQ(n, w.x))});
            continue;
        }
        exakteStelleEinfuegen(*l, std::move(w));
    }
    return l;
}

int TDiffMethoden::bruchVorzeichenwechsel(int k, const std::vector<mpq_class>& stellen, const TTPunkt& p) const
{
    return exakterVorzeichenwechsel([this, k](const mpq_class& x) { return bruchVorzeichen(k, x); }, stellen, p);
}

void TDiffMethoden::bruchFelderSetzen(TDiffTermTree& t, std::string& erste, std::string& zweite, std::string& dritte)
{
    if (!exakterQuotient || &t != exakterBaum)
        return;
    const std::string x = t.funktionsVariable.empty() ? std::string("x") : t.funktionsVariable;
    const TPolynomQ& n = exakterQuotient->nenner;
    const std::vector<TPolynomQ>& z = exakterQuotient->zaehler;
    textSetzen("LabeledEditVereinfachteFunktion", bruchText(z[0], n, 1, x));
    // (only the derivatives whose trees the sketch made: the others are
    // reported as missing)
    std::string* felder[3] = {&erste, &zweite, &dritte};
    for (int k = 1; k <= 3; ++k) {
        std::string& feld = *felder[k - 1];
        if (feld.empty())
            continue;
        const TPolynomQ zk = k < static_cast<int>(z.size()) ? z[static_cast<std::size_t>(k)]
                                                            : naechsterZaehler(z.back(), n, k - 1);
        feld = zk.empty() ? std::string("0") : bruchText(zk, n, k + 1, x);
        textSetzen(k == 1 ? "LabeledEditAbleitung1" : k == 2 ? "LabeledEditAbleitung2" : "LabeledEditAbleitung3", feld);
    }
}
