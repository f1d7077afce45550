// Centroids of areas, solids of revolution and arc length: each through
// antiderivatives of auxiliary integrands and by sums over sub-intervals.

#include "calculus/analysisUnit.h"
#include "calculus/regelSumme.h"
#include "calculus/integralHilfe.h"

#include "core/funktionsWert.h"
#include "calculus/genauerWert.h"
#include "calculus/nullEntwicklung.h"
#include "core/exakteZahl.h"
#include "core/Utils.h"
#include "core/nullRegel.h"
#include "symbolic/Inttermclss.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <numbers>
#include <vector>

using namespace integralHilfe;

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;


std::string dezimal(const TTermTree& t)
{
    return t.gettermstring(TZahlDarstellung::alsDezimalZahl);
}

// A definite integral F(b) - F(a) is 0 within the rounding of the two
// values of the antiderivative it is made of (groesse = |F(a)| + |F(b)|;
// each value carries the rounding of its evaluation): a centroid needs an
// area other than 0 at any scale, 10^(-17)*x^2 on [0; 1] as much as x^2.
bool integralNull(long double wert, long double groesse)
{
    return nullRegel::istNull(wert, groesse, auswertungsSchritte);
}

const char* const keineFlaeche = "Der Graph ist entweder die x-Achse oder er liegt z.T. oberhalb und unterhalb der "
                                 "x-Achse. Daher ist keine Schwerpunktberechnung möglich";

// The highest degree of an integrand whose centroid is taken from its exact
// polynomial (its square has twice the degree).
constexpr long maxSchwerpunktGrad = 64;

// The integral of the polynomial k (coefficients by degree) from a to b,
// exactly.
mpq_class polynomIntegral(const std::vector<mpq_class>& k, const mpq_class& a, const mpq_class& b)
{
    mpq_class summe = 0;
    mpq_class pa = a;
    mpq_class pb = b;
    for (std::size_t i = 0; i < k.size(); ++i) {
        if (k[i] != 0)
            summe += k[i] * (pb - pa) / static_cast<unsigned long>(i + 1);
        pa *= a;
        pb *= b;
    }
    return summe;
}

std::vector<mpq_class> polynomProdukt(const std::vector<mpq_class>& p, const std::vector<mpq_class>& q)
{
    if (p.empty() || q.empty())
        return {};
    std::vector<mpq_class> r(p.size() + q.size() - 1);
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j)
            r[i + j] += p[i] * q[j];
    return r;
}

// p + vorzeichen*q, coefficients by degree
std::vector<mpq_class> polynomSumme(const std::vector<mpq_class>& p, const std::vector<mpq_class>& q, int vorzeichen)
{
    std::vector<mpq_class> r(std::max(p.size(), q.size()));
    for (std::size_t i = 0; i < p.size(); ++i)
        r[i] += p[i];
    for (std::size_t i = 0; i < q.size(); ++i)
        r[i] += vorzeichen * q[i];
    while (!r.empty() && r.back() == 0)
        r.pop_back();
    return r;
}

// The moments of the area between two graphs f and g on a piece, from the
// exact polynomials of f - g and f + g: A = integral(f-g),
// X = integral(x*(f-g)), Y = integral(f^2-g^2) = integral((f-g)*(f+g)).
struct ExakteMomente {
    std::vector<mpq_class> differenz, xDifferenz, quadrate;

    ExakteMomente(const std::vector<mpq_class>& f, const std::vector<mpq_class>& g)
        : differenz(polynomSumme(f, g, -1)), quadrate(polynomProdukt(differenz, polynomSumme(f, g, 1)))
    {
        if (!differenz.empty()) {
            xDifferenz.resize(differenz.size() + 1);
            std::copy(differenz.begin(), differenz.end(), xDifferenz.begin() + 1);
        }
    }
};

// The tree b, made by hilfsBaum for its switches, with the nodes
// bauen(b) makes instead of its own, simplified; nullptr where that fails.
// An integrand made of copies of the typed trees' nodes keeps every digit
// of their numbers, which the text of a term rounds to 15 (the centroid
// between x^2 and sqrt(2)*x had the x-coordinate 0,707106781186557 from
// f - g read back as x^2-1,4142135623731*x).
template <typename Bauen>
std::unique_ptr<TIntTermTree> mitKnoten(std::unique_ptr<TIntTermTree> b, Bauen bauen)
{
    if (b == nullptr)
        return nullptr;
    TBinTreeNode* wurzel = bauen(*b);
    if (wurzel == nullptr)
        return nullptr;
    delete b->root;
    b->root = wurzel;
    b->simplify();
    if (!b->noError())
        return nullptr;
    return b;
}

TBinTreeNode* knoten(TTermTree& b, TBinTreeNode* l, const std::string& text, TBinTreeNode* r)
{
    return TBinTreeNode::neu(b.knotenVorrat(), l, text, r);
}

// a copy of the nodes of t, squared
TBinTreeNode* quadratKnoten(TTermTree& b, const TTermTree& t)
{
    return knoten(b, t.root->copy(), "^", knoten(b, nullptr, "2", nullptr));
}

const char* const flaecheInRundung = "lässt sich nicht von 0 unterscheiden: er liegt innerhalb der Rundung der Werte "
                                     "der Stammfunktion an den Grenzen. Daher ist für sie keine Schwerpunktberechnung "
                                     "möglich";


} // namespace

std::unique_ptr<TIntTermTree> TAnalysisMethoden::hilfsBaum(const std::string& s, const std::string& variable)
{
    int partiell = anzeige != nullptr ? anzeige->spinWert("SpinEditPartiell") : 3;
    if (partiell < 1)
        partiell = 3;
    auto b = std::make_unique<TIntTermTree>(s, variable, optionen, partiell);
    optionenAnalysisFestlegen(*b);
    b->build();
    if (!b->noError())
        return nullptr;
    b->simplify();
    b->funktionsVariable = variable;
    return b;
}

bool TAnalysisMethoden::hilfsIntegral(const std::string& s, const std::string& variable, long double lg,
                                      long double rg, long double& wert, bool& keineStammfunktion,
                                      std::string* stamm, long double* groesse)
{
    keineStammfunktion = true;
    std::unique_ptr<TIntTermTree> b = hilfsBaum(s, variable);
    if (b == nullptr)
        return false;
    bool gemeldet = false;
    const std::string text = stammfunktion(*b, gemeldet);
    if (text.empty())
        return false;
    keineStammfunktion = false;
    if (stamm != nullptr)
        *stamm = text;
    return wertBestimmtesIntegral(*stammTermTree, lg, rg, wert, groesse);
}

TVektorR2 TAnalysisMethoden::schwerpunkt(TIntTermTree& t, long double lg, long double rg, bool& erfolg)
{
    erfolg = false;
    funktionsVariableFestlegen(t);
    const std::string s = dezimal(t);
    const std::string v = t.funktionsVariable;
    const std::string xTerm = v + "*(" + s + ")";
    const std::string yTerm = "(" + s + ")^2";
    // The area 0 is decided on exact values, never on the rounding of
    // F(b) - F(a): a term that is 0 wherever it is defined has none, a term
    // that expands to a polynomial has its three integrals from it exactly
    // (sin(2*x)-2*sin(x)*cos(x)+10^(-20)*x is 10^(-20)*x, whose area
    // 4,95*10^(-19) on [1; 10] lies within the rounding of the values of
    // its antiderivative), and for any other term the antiderivative's
    // values at the bounds are compared by the same expansion.
    const mpq_class a = exakteStelle(lg);
    const mpq_class b = exakteStelle(rg);
    if (entwickeltNull(t, a, b)) {
        melden(keineFlaeche);
        return {};
    }
    long double flaeche = 0;
    long double xWert = 0;
    long double yWert = 0;
    TVektorR2 p;
    if (const std::optional<std::vector<mpq_class>> k = entwickeltesPolynom(t, a, b, maxSchwerpunktGrad)) {
        const mpq_class fq = polynomIntegral(*k, a, b);
        if (fq == 0) {
            melden(keineFlaeche);
            return {};
        }
        std::vector<mpq_class> xk(k->size() + 1);
        std::copy(k->begin(), k->end(), xk.begin() + 1);
        const mpq_class xq = polynomIntegral(xk, a, b);
        const mpq_class yq = polynomIntegral(polynomProdukt(*k, *k), a, b);
        flaeche = gerundet(fq);
        xWert = gerundet(xq);
        yWert = gerundet(yq);
        p = {gerundet(xq / fq), gerundet(yq / (2 * fq))};
        if (!std::isfinite(flaeche) || !std::isfinite(xWert) || !std::isfinite(yWert) || !std::isfinite(p.x) ||
            !std::isfinite(p.y)) {
            melden("Ein Integral der Schwerpunktberechnung liegt außerhalb des darstellbaren Zahlenbereichs");
            return {};
        }
    } else {
        bool keine = false;
        long double flaecheGroesse = 0;
        if (!hilfsIntegral(s, v, lg, rg, flaeche, keine, nullptr, &flaecheGroesse)) {
            if (keine)
                ergebnis(s + " konnte nicht integriert werden");
            return {};
        }
        if (integralNull(flaeche, flaecheGroesse)) {
            // (stammTermTree is the area's antiderivative)
            melden(differenzNull(*stammTermTree, a, b)
                       ? keineFlaeche
                       : "Der Flächeninhalt lässt sich nicht von 0 unterscheiden: er liegt innerhalb der Rundung "
                         "der Werte der Stammfunktion an den Grenzen. Daher ist keine Schwerpunktberechnung möglich");
            return {};
        }
        if (!hilfsIntegral(xTerm, v, lg, rg, xWert, keine)) {
            if (keine)
                ergebnis(xTerm + " konnte nicht integriert werden");
            return {};
        }
        if (!hilfsIntegral(yTerm, v, lg, rg, yWert, keine)) {
            if (keine)
                ergebnis("Die zur Schwerpunktberechnung erforderliche Integration von " + yTerm + " gelang nicht");
            return {};
        }
        p = {xWert / flaeche, yWert / (2 * flaeche)};
    }
    erfolg = true;
    regelliste.clear();
    regelZeile("Es werden folgende bestimmte Integrale im Intervall [" + F(lg) + ";" + F(rg) + "] berechnet:");
    regelZeile("A=Integral(" + s + ") d" + v + "=" + F(flaeche));
    regelZeile("X=Integral(" + xTerm + ") d" + v + "=" + F(xWert));
    regelZeile("Y=Integral(" + yTerm + ") d" + v + "=" + F(yWert));
    regelZeile("x-Koordinate des Schwerpunktes=X/A=" + F(p.x));
    regelZeile("y-Koordinate des Schwerpunktes=Y/(2*A)=" + F(p.y));
    return p;
}

std::unique_ptr<TSortListe> TAnalysisMethoden::schwerpunkt(TIntTermTree& t1, TIntTermTree& t2)
{
    auto liste = std::make_unique<TSortListe>();
    TListe schritte;
    auto schritt = [&](const std::string& z) { schritte.insertLast(new TString(z)); };
    std::unique_ptr<TIntTermTree> d = differenzTermTree(t1, t2);
    funktionsVariableFestlegen(*d);
    bool gemeldet = false;
    std::unique_ptr<TSortListe> punkte = schnittPunkte(t1, t2, gemeldet);
    int k = punkte != nullptr ? punkte->count() : 0;
    // Without an algebraic method for the intersections they come from
    // Newton's method, and the integrals stay algebraic (a bound off by e
    // changes them only by a multiple of e^2, as the integrand vanishes
    // there).
    std::string newtonZeile;
    if (k < 2 && gemeldet && d->noError()) {
        if (auto newton = schnittPunkteNewtonErsatz(t1, t2, *d, newtonZeile)) {
            punkte = std::move(newton);
            k = punkte->count();
        }
    }
    if (k >= 1) {
        grlinks = stelleVon(*punkte, 0);
        grrechts = stelleVon(*punkte, k - 1);
    }
    if (k == 0) {
        ergebnis("Es konnte keine Schnittstelle berechnet werden");
        return liste;
    }
    if (k == 1) {
        ergebnis("Die Graphen schneiden sich nur in einem Punkt oder es konnten keine weiteren Schnittpunkte "
                 "bestimmt werden");
        return liste;
    }
    if (!newtonZeile.empty())
        schritt(newtonZeile);
    schritt("Die Graphen schneiden sich in " + std::to_string(k) + " Punkten");
    schritt("Es gibt also " + std::to_string(k - 1) + " Teilfläche/n");
    schritt("Für die eingeschlossene Fläche bzw. für jede eingeschlossene Teilfläche wird der Schwerpunkt bestimmt.");
    schritt("Sind f(x) und g(x) die begrenzenden Funktionen, so berechnet sich der Schwerpunkt wie folgt.");
    schritt("x-Koordinate:");
    schritt("Integral(x*(f(x)-g(x)))/Integral(f(x)-g(x)) im Intervall/Teilintervall");
    schritt("y-Koordinate:");
    schritt("Integral((f^2(x)-g^2(x)))/(2*Integral(f(x)-g(x))) im Intervall/Teilintervall");
    schritt("");
    const std::string v = d->funktionsVariable;
    // Where both graphs are polynomials with rational coefficients (from
    // the exact values of the typed numbers), each piece has its three
    // integrals exactly from them, on the exact values of its rounded
    // bounds, each rounded once: the antiderivatives' values at the bounds
    // may be far larger than a thin piece's area (x^2 and
    // x^2+(x^2-2)*(x^2-2-10^(-7)) enclose 5,9*10^(-23) beside sqrt(2),
    // within the rounding of their values), and f^2-g^2 loses what f-g is
    // (x^2 and x^2+10^(-20)*(x^2-2) gave the y-coordinate 1 instead of 0,4).
    std::optional<ExakteMomente> exakt;
    {
        const mpq_class von = exakteStelle(grlinks);
        const mpq_class bis = exakteStelle(grrechts);
        if (const auto pf = entwickeltesPolynom(t1, von, bis, maxSchwerpunktGrad))
            if (const auto pg = entwickeltesPolynom(t2, von, bis, maxSchwerpunktGrad))
                exakt.emplace(*pf, *pg);
    }
    // f - g, x*(f - g) and f^2 - g^2 as trees of the typed trees' nodes
    std::unique_ptr<TIntTermTree> baum[3];
    if (!exakt && t1.root != nullptr && t2.root != nullptr) {
        const auto differenz = [&](TTermTree& b) { return knoten(b, t1.root->copy(), "-", t2.root->copy()); };
        baum[0] = mitKnoten(hilfsBaum("0", v),
                            [&](TTermTree& b) { return knoten(b, knoten(b, nullptr, v, nullptr), "*", differenz(b)); });
        baum[1] = mitKnoten(hilfsBaum("0", v), [&](TTermTree& b) {
            return knoten(b, quadratKnoten(b, t1), "-", quadratKnoten(b, t2));
        });
        baum[2] = mitKnoten(hilfsBaum("0", v), differenz);
    }
    const std::string dTerm = (baum[2] != nullptr ? *baum[2] : *d).gettermstring(zahlDarstellung);
    const std::string hilfe[2] = {v + "*(" + dTerm + ")", "(" + t1.gettermstring(zahlDarstellung) + ")^2-(" +
                                                              t2.gettermstring(zahlDarstellung) + ")^2"};
    const char* const namen[2] = {"x*(f(x)-g(x))=", "f^2(x)-g^2(x)="};
    std::unique_ptr<TIntTermTree> stamm[3];
    for (int i = 0; i < 2 && !exakt; ++i) {
        std::unique_ptr<TIntTermTree> b = baum[i] != nullptr ? std::move(baum[i]) : hilfsBaum(hilfe[i], v);
        if (b == nullptr || stammfunktion(*b, gemeldet).empty()) {
            ergebnis(hilfe[i] + " konnte nicht integriert werden");
            schritt(namen[i] + hilfe[i] + " konnte nicht integriert werden");
            regellisteUebernehmen(schritte, false, "");
            return liste;
        }
        stamm[i] = std::move(stammTermTree);
        stammTermTree = std::make_unique<TIntTermTree>("", "");
    }
    if (!exakt) {
        if (stammfunktion(baum[2] != nullptr ? *baum[2] : *d, gemeldet).empty()) {
            ergebnis(dTerm + " konnte nicht integriert werden");
            schritt("f(x)-g(x)=" + dTerm + " konnte nicht integriert werden");
            regellisteUebernehmen(schritte, false, "");
            return liste;
        }
        stamm[2] = std::move(stammTermTree);
        stammTermTree = std::make_unique<TIntTermTree>("", "");
    }
    int nummer = 1;
    // (one message for the pieces whose area is not decided; each has its
    // step line)
    bool unentschieden = false;
    for (int j = 0; j + 1 < k; ++j) {
        const long double a = stelleVon(*punkte, j);
        const long double b = stelleVon(*punkte, j + 1);
        const std::string intervall = "im Intervall[" + floatToStrGerundet(2, a) + ";" + floatToStrGerundet(2, b) + "]";
        long double a1 = 0;
        long double a2 = 0;
        long double flaeche = 0;
        TVektorR2 s;
        if (exakt) {
            const mpq_class qa = exakteStelle(a);
            const mpq_class qb = exakteStelle(b);
            const mpq_class fq = polynomIntegral(exakt->differenz, qa, qb);
            // (f - g has no zero between two neighbouring intersections, so
            // only a piece of width 0 has the area 0)
            if (fq == 0)
                continue;
            const mpq_class xq = polynomIntegral(exakt->xDifferenz, qa, qb);
            const mpq_class yq = polynomIntegral(exakt->quadrate, qa, qb);
            flaeche = gerundet(fq);
            a1 = gerundet(xq);
            a2 = gerundet(yq);
            s = {gerundet(xq / fq), gerundet(yq / (2 * fq))};
            if (!std::isfinite(flaeche) || !std::isfinite(a1) || !std::isfinite(a2) || !std::isfinite(s.x) ||
                !std::isfinite(s.y)) {
                melden("Ein Integral der Schwerpunktberechnung im Intervall [" + F(a) + ";" + F(b) +
                       "] liegt außerhalb des darstellbaren Zahlenbereichs");
                continue;
            }
        } else {
            long double flaecheGroesse = 0;
            if (!wertBestimmtesIntegral(*stamm[2], a, b, flaeche, &flaecheGroesse) ||
                !wertBestimmtesIntegral(*stamm[0], a, b, a1) || !wertBestimmtesIntegral(*stamm[1], a, b, a2))
                continue;
            if (integralNull(flaeche, flaecheGroesse)) {
                // A piece whose area the values of the antiderivative do not
                // tell from 0 is left out without a word only where its
                // area is proved 0; otherwise that is said.
                if (!differenzNull(*stamm[2], exakteStelle(a), exakteStelle(b))) {
                    const std::string zeile = "Der Flächeninhalt der Teilfläche im Intervall [" + F(a) + ";" + F(b) +
                                              "] " + flaecheInRundung;
                    if (!unentschieden)
                        melden(zeile);
                    unentschieden = true;
                    schritt("");
                    schritt(zeile);
                }
                continue;
            }
            s = {a1 / flaeche, a2 / (2 * flaeche)};
        }
        for (const long double x : {a, b}) {
            long double y = 0;
            funktionsWertBei(t1, x, y);
            punktListe.insert(new TTPunkt(TVektorR2{x, y}, TPunktArt::SonstigerPunkt, clRed));
        }
        liste->insert(new TTPunkt(s, TPunktArt::SonstigerPunkt, clYellow));
        schritt("");
        schritt("A1=" + floatToStrGerundet(2, a1) + " ist das bestimmte Integral von x*(f(x)-g(x)) " + intervall);
        schritt("A2=" + floatToStrGerundet(2, a2) + " ist das bestimmte Integral von f^2(x)-g^2(x) " + intervall);
        schritt("A=" + floatToStrGerundet(2, flaeche) + " ist das bestimmte Integral von f(x)-g(x) " + intervall);
        schritt("x-Koordinate des Schwerpunktes A1/A");
        schritt("y-Koordinate des Schwerpunktes A2/(2*A)");
        schritt(std::to_string(nummer) + ". Schwerpunkt(" + F(s.x) + ";" + F(s.y) + ")");
        ++nummer;
    }
    regellisteUebernehmen(schritte, false, "");
    return liste;
}

namespace {

// The midpoint sums of the numeric centroid: per rectangle its signed area
// and the height of its centre.
template <typename Rechteck>
TVektorR2 rechteckSchwerpunkt(long double lg, long double rg, int n, bool& erfolg, Rechteck rechteck)
{
    erfolg = false;
    if (n < 1)
        return {};
    const long double h = (rg - lg) / n;
    long double summeA = 0;
    long double summeBetraege = 0;
    long double summeX = 0;
    long double summeY = 0;
    for (int i = 1; i <= n; ++i) {
        const long double x = lg + h / 2 + (i - 1) * h;
        long double flaeche = 0;
        long double mitte = 0;
        if (!rechteck(x, h, flaeche, mitte))
            return {};
        summeA += flaeche;
        summeBetraege += std::fabs(flaeche);
        summeX += x * flaeche;
        summeY += mitte * flaeche;
    }
    // An area sum of 0 (a graph as much above the axis as below it) has no
    // centroid: 0 within the rounding of the n rectangles it adds up.
    if (!std::isfinite(summeA) || nullRegel::istNull(summeA, summeBetraege, static_cast<long double>(n) + 2))
        return {};
    const TVektorR2 p{summeX / summeA, summeY / summeA};
    erfolg = std::isfinite(p.x) && std::isfinite(p.y);
    return erfolg ? p : TVektorR2{};
}

} // namespace

TVektorR2 TAnalysisMethoden::schwerpunktNumerisch(TTermTree& t, long double lg, long double rg, int n, bool& erfolg)
{
    // A term that is 0 wherever it is defined (ln(2*x)-ln(2)-ln(x)) has no
    // area and no centroid: its values are only the rounding of its parts,
    // whose rectangles gave a centroid (1,0025; 4,2*10^(-20)) on [0,9; 1,5].
    // Decided by the zero proof over the midpoints, as the rules' sums are.
    if (n >= 1) {
        const long double h = (rg - lg) / n;
        std::vector<long double> xs(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i)
            xs[static_cast<std::size_t>(i - 1)] = lg + h / 2 + (i - 1) * h;
        std::vector<long double> ys(xs.size(), 0);
        std::vector<int> fehler(xs.size(), 0);
        t.treeValues(xs, ys, fehler);
        t.resetError();
        if (const std::unique_ptr<TGenauerWert> genau = TGenauerWert::lesen(t);
            genau != nullptr && genau->ueberallNull(t, xs, ys, fehler)) {
            erfolg = false;
            return {};
        }
    }
    return rechteckSchwerpunkt(lg, rg, n, erfolg, [&](long double x, long double h, long double& a, long double& m) {
        long double y = 0;
        if (!funktionsWertBei(t, x, y))
            return false;
        a = h * y;
        m = y / 2;
        return true;
    });
}

TVektorR2 TAnalysisMethoden::schwerpunktNumerisch(TTermTree& t1, TTermTree& t2, long double lg, long double rg,
                                                  int n, bool& erfolg, TTermTree* differenz)
{
    // The widths |f - g| of the rectangles from the difference term, as the
    // single graph's heights: no area where it is 0 wherever it is defined
    // (sin(2*x) and 2*sin(x)*cos(x)), and each value its exact value rounded
    // once where the evaluator's may have lost its digits (f and
    // f+10^(-20), whose rounded values are the same).
    std::vector<long double> breiten;
    if (differenz != nullptr && n >= 1) {
        const long double h = (rg - lg) / n;
        std::vector<long double> xs(static_cast<std::size_t>(n));
        for (int i = 1; i <= n; ++i)
            xs[static_cast<std::size_t>(i - 1)] = lg + h / 2 + (i - 1) * h;
        breiten.assign(xs.size(), 0);
        std::vector<int> fehler(xs.size(), 0);
        differenz->treeValues(xs, breiten, fehler);
        differenz->resetError();
        if (const std::unique_ptr<TGenauerWert> genau = TGenauerWert::lesen(*differenz)) {
            if (genau->ueberallNull(*differenz, xs, breiten, fehler) || !genau->pruefen(xs, breiten, fehler)) {
                erfolg = false;
                return {};
            }
        }
        for (std::size_t i = 0; i < xs.size(); ++i) {
            // (a value below the smallest normal number is 0)
            if (unterlaufFehler(fehler[i]))
                breiten[i] = 0;
            else if (fehler[i] != 0 || !std::isfinite(breiten[i])) {
                erfolg = false;
                return {};
            }
        }
    }
    std::size_t k = 0;
    return rechteckSchwerpunkt(lg, rg, n, erfolg, [&](long double x, long double h, long double& a, long double& m) {
        long double y1 = 0;
        long double y2 = 0;
        if (!funktionsWertBei(t1, x, y1) || !funktionsWertBei(t2, x, y2))
            return false;
        a = h * std::fabs(breiten.empty() ? y1 - y2 : breiten[k++]);
        m = (y1 + y2) / 2;
        return true;
    });
}

std::unique_ptr<TSortListe> TAnalysisMethoden::schwerpunktNumerisch(TIntTermTree& t1, TIntTermTree& t2, int n)
{
    auto liste = std::make_unique<TSortListe>();
    std::unique_ptr<TIntTermTree> d = differenzTermTree(t1, t2);
    if (d->varCount() == 0) {
        ergebnis("Es existiert keine eingeschlossene Fläche");
        return liste;
    }
    // The difference as typed, for the proof and the widths of the
    // rectangles: the simplified one holds pi/2 as a rounded number.
    auto roh = std::make_unique<TIntTermTree>("(" + t1.gettermstring(TZahlDarstellung::alsDezimalZahl) + ")-(" +
                                                  t2.gettermstring(TZahlDarstellung::alsDezimalZahl) + ")",
                                              d->funktionsVariable, d->option, 3);
    roh->build();
    TTermTree& differenz = roh->noError() ? static_cast<TTermTree&>(*roh) : *d;
    differenz.resetError();
    // Graphs that are the same wherever they are defined enclose nothing
    // (sin(2*x) and 2*sin(x)*cos(x), whose rounded values cross each other
    // everywhere).
    if (entwickeltNull(differenz)) {
        ergebnis("Die Graphen sind identisch: Es existiert keine eingeschlossene Fläche");
        return liste;
    }
    auto punkte = schnittpunktListeAlgebraischNumerisch(t1, t2);
    const int k = punkte != nullptr ? punkte->count() : 0;
    auto markieren = [&](long double x) {
        long double y = 0;
        funktionsWertBei(t1, x, y);
        punktListe.insert(new TTPunkt(TVektorR2{x, y}, TPunktArt::SonstigerPunkt, clRed));
    };
    if (k >= 1) {
        grlinks = stelleVon(*punkte, 0);
        grrechts = stelleVon(*punkte, k - 1);
    }
    if (k <= 1) {
        zuWenigeSchnittstellen(k);
        if (k == 1)
            markieren(grlinks);
        return liste;
    }
    regelliste.clear();
    regelZeile("Die Graphen schneiden sich in " + std::to_string(k) + " Punkten");
    regelZeile("Es gibt also " + std::to_string(k - 1) + " Teilfläche/n");
    regelZeile("Für die eingeschlossene Fläche bzw. für jede eingeschlossene Teilfläche wird der Schwerpunkt bestimmt.");
    erlaeuterungSchwerpunktNumerisch(true, n);
    algorithmenArt = algorithmenArtNumZwischen();
    bool erfolg = true;
    for (int j = 0; j + 1 < k && erfolg; ++j) {
        const long double a = stelleVon(*punkte, j);
        const long double b = stelleVon(*punkte, j + 1);
        markieren(a);
        markieren(b);
        const TVektorR2 s = schwerpunktNumerisch(t1, t2, a, b, n, erfolg, &differenz);
        if (!erfolg)
            break;
        liste->insert(new TTPunkt(s, TPunktArt::SonstigerPunkt, clYellow));
    }
    return liste;
}

bool TAnalysisMethoden::volumenRotationskoerper(TIntTermTree& t, long double lg, long double rg, long double& wert,
                                                std::string& s1, std::string& rotIntegral)
{
    funktionsVariableFestlegen(t);
    const std::string v = t.funktionsVariable;
    std::unique_ptr<TIntTermTree> b = hilfsBaum("(" + dezimal(t) + ")^2", v);
    rotIntegral.clear();
    s1.clear();
    if (b == nullptr)
        return false;
    s1 = dezimal(*b);
    bool gemeldet = false;
    rotIntegral = stammfunktion(*b, gemeldet);
    if (rotIntegral.empty())
        return false;
    long double w = 0;
    if (!wertBestimmtesIntegral(*stammTermTree, lg, rg, w))
        return false;
    wert = pi * w;
    return true;
}

bool TAnalysisMethoden::schwerpunktRotationskoerper(TIntTermTree& t, long double lg, long double rg, long double& x)
{
    std::unique_ptr<TListe> vorher(regelliste.copy());
    funktionsVariableFestlegen(t);
    const std::string v = t.funktionsVariable;
    const std::string quadrat = "(" + t.gettermstring(zahlDarstellung) + ")^2";
    const std::string zTerm = v + "*(" + quadrat + ")";
    long double z = 0;
    long double m = 0;
    long double mGroesse = 0;
    bool keine = false;
    std::string zStamm;
    std::string mStamm;
    if (!hilfsIntegral(zTerm, v, lg, rg, z, keine, &zStamm) ||
        !hilfsIntegral(quadrat, v, lg, rg, m, keine, &mStamm, &mGroesse) || integralNull(m, mGroesse))
        return false;
    x = z / m;
    regelliste.clear();
    regelZeile("");
    regelZeile("Für die x-Koordinate des Schwerpunktes gilt x=z/n,");
    regelZeile("wobei z das bestimmte Integral der Funktion " + zTerm + "=" + zStamm + " ist (=" +
               floatToStrGerundet(3, z) + ")");
    regelZeile("und n das bestimmte Integral der Funktion " + quadrat + "=" + mStamm + " ist (=" +
               floatToStrGerundet(3, m) + ")");
    regelZeile("Es folgt x=" + floatToStrGerundet(3, x));
    regelZeile("Die y- und z-Koordinaten sind 0");
    for (int i = 0; i < vorher->count(); ++i)
        regelliste.insertLast(vorher->getElemN(i)->copy());
    return true;
}

bool TAnalysisMethoden::mantelOberRotation(TIntTermTree& t, long double lg, long double rg, long double& mantel,
                                           long double& ober)
{
    funktionsVariableFestlegen(t);
    const std::string v = t.funktionsVariable;
    const std::string integrand = "(" + dezimal(t) + ")*" + bogenLaengenIntegral(t);
    auto b = std::make_unique<TIntTermTree>(integrand, v, optionen, 3);
    optionenAnalysisFestlegen(*b);
    b->build();
    if (!b->noError())
        return false;
    b->funktionsVariable = v;
    TListe schritte;
    schritte.insertLast(new TString("Die Mantelfläche M berechnet sich als das bestimmte Integral von"));
    schritte.insertLast(new TString("M=2*pi*Integral(f(" + v + ")*sqrt(1+(f'(" + v + "))^2))d" + v));
    schritte.insertLast(new TString("=2*pi*Integral(" + integrand + ")d" + v));
    b->simplify();
    const std::string vereinfacht = dezimal(*b);
    if (vereinfacht != integrand)
        schritte.insertLast(new TString("Der Integrand wurde umgeformt zu " + vereinfacht));
    bool gemeldet = false;
    const bool gefunden = !stammfunktion(*b, gemeldet).empty();
    regellisteUebernehmen(schritte, false, "");
    if (!gefunden)
        return false;
    long double w = 0;
    if (!wertBestimmtesIntegral(*stammTermTree, lg, rg, w))
        return false;
    mantel = 2 * pi * w;
    regelZeile("Ergebnis: M=" + floatToStrGerundet(3, mantel));
    long double fl = 0;
    long double fr = 0;
    funktionsWertBei(t, lg, fl);
    funktionsWertBei(t, rg, fr);
    ober = pi * (fl * fl + fr * fr) + mantel;
    regelZeile("Für die Oberfläche gilt O=M+pi*(f(" + F(lg) + ")^2+f(" + F(rg) + ")^2)");
    regelZeile("=" + floatToStrGerundet(3, ober));
    return true;
}

std::vector<mpq_class> TAnalysisMethoden::exakteKnoten(long double a, long double b, int n) const
{
    const mpq_class ea = getippteGrenze(a);
    const mpq_class eb = getippteGrenze(b);
    std::vector<mpq_class> knoten(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        mpq_class anteil(i, n);
        anteil.canonicalize();
        knoten[static_cast<std::size_t>(i)] = ea + (eb - ea) * anteil;
    }
    return knoten;
}

bool TAnalysisMethoden::rotationNumerisch(TTermTree& t, long double lg, long double rg, int n, long double& volumen,
                                          long double& mantel, long double& ober, std::string* fehlerText)
{
    volumen = 0;
    mantel = 0;
    if (fehlerText != nullptr)
        fehlerText->clear();
    if (n < 1)
        n = 1;
    const long double h = (rg - lg) / n;
    // the values at all nodes first, exact where a rational term cancels;
    // each node's offset rounded once from the width, so that the node
    // (rg - lg)*k/n lies where the rule puts it (the middle of [0; 1] with
    // 1000 frustums is 0,5, where tan(pi*x) has its gap, not 500 rounded
    // widths beside it, where its value is 10^18)
    const long double breite = rg - lg;
    std::vector<long double> xs(static_cast<std::size_t>(n) + 1);
    xs[0] = lg;
    for (int i = 1; i <= n; ++i)
        xs[static_cast<std::size_t>(i)] = i == n ? rg : lg + breite * i / n;
    std::vector<long double> ys;
    std::vector<int> fehler;
    std::size_t luecke = 0;
    if (!genaueKnotenWerte(t, xs, exakteKnoten(lg, rg, n), ys, fehler, luecke) && luecke == xs.size()) {
        if (fehlerText != nullptr)
            *fehlerText = ungenaueWerteMeldung;
        return false;
    }
    auto wertBei = [&](int i, long double& y) {
        y = ys[static_cast<std::size_t>(i)];
        return static_cast<std::size_t>(i) < luecke && fehler[static_cast<std::size_t>(i)] == 0 && std::isfinite(y);
    };
    long double y0 = 0;
    if (!wertBei(0, y0))
        return false;
    const long double erster = y0;
    long double x0 = lg;
    for (int i = 1; i <= n; ++i) {
        const long double x1 = xs[static_cast<std::size_t>(i)];
        long double y1 = 0;
        if (!wertBei(i, y1))
            return false;
        if (y0 * y1 >= 0) {
            volumen += h * pi / 3 * (y0 * y1 + y0 * y0 + y1 * y1);
            mantel += pi * std::sqrt((y1 - y0) * (y1 - y0) + h * h) * (std::fabs(y0) + std::fabs(y1));
        } else {
            // Two cones with their common apex where the chord meets the
            // axis.
            const long double c = x1 - y1 / ((y1 - y0) / h);
            volumen += pi / 3 * (y0 * y0 * (c - x0) + y1 * y1 * (x1 - c));
            mantel += pi * (std::fabs(y0) * std::sqrt(y0 * y0 + (c - x0) * (c - x0)) +
                            std::fabs(y1) * std::sqrt(y1 * y1 + (c - x1) * (c - x1)));
        }
        y0 = y1;
        x0 = x1;
    }
    ober = pi * (erster * erster + y0 * y0) + mantel;
    return std::isfinite(volumen) && std::isfinite(ober);
}

namespace {

// The two midpoint sums of x*f(x)^2 and f(x)^2 over n discs; false when t
// is undefined at a midpoint.
bool scheibenSummen(TTermTree& t, long double lg, long double rg, int n, long double& zaehler, long double& nenner)
{
    const long double h = (rg - lg) / n;
    zaehler = 0;
    nenner = 0;
    for (int i = 0; i < n; ++i) {
        const long double xi = lg + (i + 0.5L) * h;
        long double f = 0;
        if (!funktionsWertBei(t, xi, f))
            return false;
        zaehler += xi * f * f;
        nenner += f * f;
    }
    return std::isfinite(zaehler) && std::isfinite(nenner);
}

} // namespace

// Discs of equal width with the value at their middle: the sum of
// x*f(x)^2 over the sum of f(x)^2 (the discs' volumes h*pi*f(x)^2 share
// the factor h*pi). The midpoints may step round a pole (1/x on [-1; 5]),
// where the volume does not exist: the sums of n and of 2n discs must then
// differ, while for a bounded f they agree closely.
bool TAnalysisMethoden::schwerpunktRotationskoerperNumerisch(TTermTree& t, long double lg, long double rg, int n,
                                                             long double& x)
{
    if (n < 1 || !(rg > lg))
        return false;
    long double zaehler = 0;
    long double nenner = 0;
    long double zaehler2 = 0;
    long double nenner2 = 0;
    if (!scheibenSummen(t, lg, rg, n, zaehler, nenner) || !scheibenSummen(t, lg, rg, 2 * n, zaehler2, nenner2))
        return false;
    // Twice as many discs: each weighs half as much.
    nenner2 /= 2;
    if (nenner == 0 || std::fabs(nenner2 - nenner) > 1e-3L * std::fabs(nenner2))
        return false;
    x = zaehler / nenner;
    return true;
}

std::string TAnalysisMethoden::bogenLaengenIntegral(TIntTermTree& t)
{
    funktionsVariableFestlegen(t);
    std::unique_ptr<TIntTermTree> ableitung(t.copy());
    ableitung->funktionsVariable = t.funktionsVariable;
    ableitung->derive(zahlDarstellung);
    if (!ableitung->noError())
        return {};
    TIntTermTree quadrat("(" + dezimal(*ableitung) + ")^2", "", t.option, 3);
    quadrat.build();
    if (!quadrat.noError())
        return {};
    if (quadrat.varCount() == 1)
        quadrat.funktionsVariable = quadrat.onlyExistingVar();
    quadrat.simplify();
    return "sqrt(1+" + quadrat.getterm(zahlDarstellung) + ")";
}

long double TAnalysisMethoden::bogenlaengeNumerisch(TTermTree& t, long double a, long double b, int n,
                                                    std::string& fehlerText)
{
    fehlerText.clear();
    if (n < 1)
        n = 1;
    const long double breite = b - a;
    // the values at all nodes first, exact where a rational term cancels
    std::vector<long double> xs(static_cast<std::size_t>(n) + 1);
    xs[0] = a;
    for (int i = 1; i <= n; ++i)
        xs[static_cast<std::size_t>(i)] = i == n ? b : a + breite * i / n;
    std::vector<long double> ys;
    std::vector<int> fehlerNummern;
    std::size_t luecke = 0;
    const bool alle = genaueKnotenWerte(t, xs, exakteKnoten(a, b, n), ys, fehlerNummern, luecke);
    if (!alle && luecke == xs.size()) {
        fehlerText = ungenaueWerteMeldung;
        return 0;
    }
    auto wertBei = [&](int i, long double& y) {
        y = ys[static_cast<std::size_t>(i)];
        return static_cast<std::size_t>(i) < luecke && fehlerNummern[static_cast<std::size_t>(i)] == 0 &&
               std::isfinite(y);
    };
    // (a denominator the evaluator left within its rounding that is
    // exactly 0 has the error of the exact value; a node proved a gap
    // where the evaluator's value is finite is named undefined)
    auto fehler = [&](int i) {
        const long double x = xs[static_cast<std::size_t>(i)];
        const int nummer = fehlerNummern[static_cast<std::size_t>(i)];
        t.treeValue(x);
        fehlerText = (!t.noError()                          ? t.getErrorText()
                      : static_cast<std::size_t>(i) == luecke ? std::string("Der Funktionswert ist nicht definiert")
                      : nummer != 0                         ? TTermTree::errorText(nummer)
                                                            : std::string("Der Funktionswert ist nicht endlich")) +
                     " - an der Stelle " + F(x);
        t.resetError();
    };
    // (the gap says more than the values before it that cost too much)
    if (!alle) {
        fehler(static_cast<int>(luecke));
        return 0;
    }
    long double y0 = 0;
    if (!wertBei(0, y0)) {
        fehler(0);
        return 0;
    }
    TRegelSumme summe;
    long double x0 = a;
    for (int i = 1; i <= n; ++i) {
        const long double x1 = xs[static_cast<std::size_t>(i)];
        long double y1 = 0;
        if (!wertBei(i, y1)) {
            fehler(i);
            break;
        }
        summe.addieren(std::hypot(x1 - x0, y1 - y0));
        y0 = y1;
        x0 = x1;
    }
    return summe.wert();
}
