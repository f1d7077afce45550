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

}  // namespace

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
    // The tree must still stand for the typed quotient: its values against
    // the exact ones. (10^(-9) only tells the typed function from a tree
    // that stands for another one and cannot change a verdict: where it
    // holds, the exact quotient decides every point; the tree rounded the
    // typed digits, so it agrees only to its rounding.)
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
            return std::nullopt;
        if (y != exakt && !(std::fabs(y - exakt) <= 1e-9L * std::fabs(exakt)))
            return std::nullopt;
    }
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
