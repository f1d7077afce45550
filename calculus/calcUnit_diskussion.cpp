// The analysis tasks that present a curve sketch: the complete
// investigation, the extrema alone or the inflection points with their
// tangents (algebraically or by Newton's method), and the extremal problem
// with a side condition, which reduces the objective to one variable and
// then looks for its extrema.

#include "calculus/calcUnit.h"

#include "calculus/bestimmteStellen.h"
#include "calculus/diffUnit.h"
#include "calculus/exaktesPolynom.h"
#include "core/funktionsWert.h"
#include "calculus/genaueLuecke.h"
#include "calculus/gleicheTexte.h"
#include "calculus/grenzwertReihe.h"
#include "calculus/lueckenArt.h"
#include "core/eingabeZahl.h"
#include "core/exakteZahl.h"
#include "core/termWert.h"
#include "core/winkelKonstante.h"
#include "core/Utils.h"
#include "symbolic/Inttermclss.h"
#include "calculus/unbekannteFunktion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {

using P = TPunktArt;

// Whether the y-axis point (0; y) of the last sketch is an x-axis point as
// well: exactly where the sketch knew it, else where the value at 0 is 0
// (the evaluation sets a sum to 0 within the rounding of its terms, so
// e^x-1 is 0 at 0 and 10^(-110)*e^x is not).
bool aufDerXAchse(const TDiffMethoden& m, long double y)
{
    return m.yAchseExaktNull.value_or(y == 0);
}

void melde(TDiffMethoden& m, const std::string& text)
{
    if (m.anzeige != nullptr)
        m.anzeige->meldung(text);
}

// One line of the memo of the investigation.
void L(TDiffMethoden& m, const std::string& text)
{
    if (m.anzeige != nullptr)
        m.anzeige->loesungswegZeile(text);
}

// One worked step.
void S(TDiffMethoden& m, const std::string& text)
{
    m.regelliste.insertLast(new TString(text));
}

std::string F(long double v)
{
    return floatToDezimalStr(v);
}

bool wendeArt(P a)
{
    return a == P::Wendepunkt || a == P::WendepunktRL || a == P::WendepunktLR || a == P::Sattelpunkt ||
           a == P::SattelpunktRL || a == P::SattelpunktLR;
}

// The kind of a point as its line names it after the coordinates.
std::string artText(P art)
{
    switch (art) {
    case P::SchnittpunktXAchse: return " Schnittpunkt mit der x-Achse";
    case P::SchnittpunktYAchse: return " Schnittpunkt mit der y-Achse";
    case P::Hochpunkt: return " Hochpunkt";
    case P::Tiefpunkt: return " Tiefpunkt";
    case P::Wendepunkt: return " Wendepunkt";
    case P::WendepunktRL: return " Wendepunkt (Rechtskurve in Linkskurve)";
    case P::WendepunktLR: return " Wendepunkt (Linkskurve in Rechtskurve)";
    case P::Sattelpunkt: return " Sattelpunkt";
    case P::SattelpunktRL: return " Sattelpunkt (Rechtskurve in Linkskurve)";
    case P::SattelpunktLR: return " Sattelpunkt (Linkskurve in Rechtskurve)";
    case P::PunktErsteNull: return " Nullstelle der 1. Ableitung (nicht weiter untersucht)";
    case P::PunktZweiteNull: return " Nullstelle der 2. Ableitung (nicht weiter untersucht)";
    default: return {};
    }
}

// The line of a removable gap whose closing value is 0.
const char* const lueckeStattNullstelle = " hebbare Lücke mit dem Lückenwert 0 (keine Nullstelle)";

// The line under a point that lies beyond the range the plotter draws.
const char* const ausserhalbText =
    "(Der Punkt liegt außerhalb des darstellbaren Zahlenbereichs und wird nicht gezeichnet.)";

std::string intervallText(const TDiffMethoden& m)
{
    return "[" + F(m.grlinks) + ";" + F(m.grrechts) + "]";
}

bool istRationalOhnePolynom(TDiffTermTree& t)
{
    return t.rationalerTerm() && !t.ganzRationalerTerm();
}

// A listed point's place: as the sketch wrote it (text), as its line
// writes it (zeile, see stelleNebenLuecken), its 80-bit value, and its
// exact value where it is a rational zero (exakt), else the 80-bit one.
struct PunktStelle {
    std::string text;
    std::string zeile;
    long double x = 0;
    mpq_class wert;
    bool exakt = false;
};

// The places of the gaps as their line writes them: each rounded to the
// 15 digits of the tab, and where distinct places would read alike (1 and
// 1+6*10^(-16), gaps of 1/((x-1)*(x-1-6*10^(-16)))), those rounded once to
// the fewest significant digits, from 16 on, at which no two of them do,
// as the sketch writes zeros that round alike. The exact place of a gap
// where it is known (a typed quotient), else its 80-bit value, whose 21
// significant digits tell any two apart. A listed point that reads like a
// gap it is not at takes part as well (the zero 1 of (x-1)/(x-1-10^(-18))
// beside its gap 1+10^(-18), both "1"), with its exact place where it is
// a rational zero; stelleNebenLuecken writes the point itself, and the
// gaps then take the fewest digits at which they read like none of those
// lines either. pole: for each gap, whether it is a pole.
std::vector<std::string> lueckenStellenTexte(TListe& luecken, const std::vector<PunktStelle>& punkte,
                                             const std::vector<bool>& pole)
{
    std::vector<std::string> texte;
    std::vector<mpq_class> werte;
    std::vector<long double> stellen;
    std::vector<bool> genau;
    for (int i = 0; i < luecken.count(); ++i) {
        const TBase* e = luecken.getElemN(i);
        long double x = 0;
        if (const auto* p = dynamic_cast<const TTPunkt*>(e))
            x = p->punkt.v.x;
        else if (const auto* l = dynamic_cast<const TLuecke*>(e))
            x = l->wert;
        const auto* g = dynamic_cast<const TGenaueLuecke*>(e);
        texte.push_back(F(x));
        werte.push_back(g != nullptr ? g->exakt : std::isfinite(x) ? binaerwert(x) : mpq_class(0));
        stellen.push_back(x);
        genau.push_back(g != nullptr);
    }
    const std::size_t anzahl = texte.size();
    for (const PunktStelle& p : punkte) {
        texte.push_back(p.text);
        werte.push_back(p.wert);
        stellen.push_back(p.x);
        genau.push_back(p.exakt);
    }
    // whether the point j lies elsewhere than the gap i: no point lies at
    // a pole; at another gap, decided on their exact places where both are
    // known, else only a point beyond the solver's digits of the gap counts
    // (a point at a removable gap lies within them)
    const auto daneben = [&](std::size_t i, std::size_t j) {
        if (!std::isfinite(stellen[j]) || stellen[i] == stellen[j])
            return false;
        if (i < pole.size() && pole[i])
            return true;
        return genau[i] && genau[j] ? werte[i] != werte[j] : !gleicherLoeserWert(stellen[i], stellen[j]);
    };
    gleicheTexte(texte, [&](std::vector<std::size_t> gleich) {
        if (gleich.front() >= anzahl)
            return;
        std::erase_if(gleich, [&](std::size_t j) {
            return j >= anzahl && std::none_of(gleich.begin(), gleich.end(), [&](std::size_t i) {
                       return i < anzahl && daneben(i, j);
                   });
        });
        std::vector<mpq_class> verschieden;
        std::vector<std::string> zeilen;
        for (const std::size_t j : gleich)
            if (j >= anzahl)
                zeilen.push_back(punkte[j - anzahl].zeile);
            else if (std::find(verschieden.begin(), verschieden.end(), werte[j]) == verschieden.end())
                verschieden.push_back(werte[j]);
        if (verschieden.size() < 2 && zeilen.empty())
            return;
        for (long n = 16; n <= 60; ++n) {
            std::vector<mpq_class> gerundet;
            for (const mpq_class& q : verschieden)
                gerundet.push_back(aufStellenGerundet(q, n));
            std::sort(gerundet.begin(), gerundet.end());
            if (std::adjacent_find(gerundet.begin(), gerundet.end()) != gerundet.end())
                continue;
            std::vector<std::string> neu;
            for (const std::size_t j : gleich)
                if (j < anzahl)
                    neu.push_back(TTermTree::zahlTextNormal(exakterDezimalText(aufStellenGerundet(werte[j], n))));
            if (std::any_of(neu.begin(), neu.end(), [&](const std::string& t) {
                    return std::find(zeilen.begin(), zeilen.end(), t) != zeilen.end();
                }))
                continue;
            for (std::size_t k = 0; k < neu.size(); ++k)
                texte[gleich[k]] = neu[k];
            return;
        }
    });
    texte.resize(anzahl);
    return texte;
}

}  // namespace

// The place x of a point as its line writes it (text, as the sketch wrote
// it), where it reads like a gap that it is not: the high point
// 1+3*10^(-16) of 1/((x-1)*(x-1-6*10^(-16))) between its gaps 1 and
// 1+6*10^(-16) read "1". It is then rounded once to the fewest significant
// digits, from 16 on, at which it reads like none of them, as the gaps
// themselves are (lueckenStellenTexte). A point at a gap's place (a
// removable gap) keeps its text.
std::string stelleNebenLuecken(const std::string& text, long double x, TListe& luecken)
{
    if (!std::isfinite(x))
        return text;
    const mpq_class stelle = binaerwert(x);
    std::vector<mpq_class> gleich;
    for (int i = 0; i < luecken.count(); ++i) {
        const TBase* e = luecken.getElemN(i);
        long double l = 0;
        if (const auto* p = dynamic_cast<const TTPunkt*>(e))
            l = p->punkt.v.x;
        else if (const auto* g = dynamic_cast<const TLuecke*>(e))
            l = g->wert;
        else
            continue;
        if (!std::isfinite(l) || l == x || (F(l) != text && F(l) != F(x)))
            continue;
        const auto* g = dynamic_cast<const TGenaueLuecke*>(e);
        gleich.push_back(g != nullptr ? g->exakt : binaerwert(l));
    }
    if (gleich.empty())
        return text;
    for (long n = 16; n <= 60; ++n) {
        const mpq_class r = aufStellenGerundet(stelle, n);
        if (std::none_of(gleich.begin(), gleich.end(),
                         [&](const mpq_class& q) { return aufStellenGerundet(q, n) == r; }))
            return TTermTree::zahlTextNormal(exakterDezimalText(r));
    }
    return text;
}

namespace {

// The places of the listed points, exact where a point is a rational zero.
std::vector<PunktStelle> punktStellen(TDiffMethoden& m, TSortListe& punkte)
{
    std::vector<PunktStelle> stellen;
    for (int i = 0; i < punkte.count(); ++i) {
        const auto* p = static_cast<const TTPunkt*>(punkte.getElemN(i));
        const std::optional<mpq_class> q = m.rationaleStelle(*p);
        const long double x = p->punkt.v.x;
        const std::string text = m.stellenText(*p);
        stellen.push_back({text, stelleNebenLuecken(text, x, m.listeVonLuecken), x,
                           q ? *q : std::isfinite(x) ? binaerwert(x) : mpq_class(0), q.has_value()});
    }
    return stellen;
}

// Replaces an equal point of the list by p, or adds p.
void punktErsetzen(TSortListe& liste, const TPunkt& p)
{
    TTPunkt probe(p);
    if (TBase* alt = liste.findElem(&probe))
        liste.deleteElem(alt);
    liste.insert(new TTPunkt(p));
}

} // namespace

namespace {

// The work the factorisation of the numeric sketch may do (frames of the
// simplifier's walks, see TSimpTermTree::maxArbeitsSchritte).
constexpr std::uint64_t zerlegenSchritte = 3000000;

// Whether the degree of b from its form (numerators and denominators
// together, each power of a sum multiplied out) stays within 100: beyond
// it the trial search of the factorisation alone takes seconds.
bool zerlegbarerGrad(const TTermTree& t, const TBinTreeNode* b)
{
    struct Grad {
        const TTermTree& t;
        long double operator()(const TBinTreeNode* k) const
        {
            if (k == nullptr || k->left == nullptr || k->right == nullptr)
                return k != nullptr && t.kind(k) == TKindOfToken::variable ? 1 : 0;
            long double n = 0;
            switch (t.kind(k)) {
            case TKindOfToken::plus:
            case TKindOfToken::minus: return std::max((*this)(k->left), (*this)(k->right));
            case TKindOfToken::mal:
            case TKindOfToken::geteilt: return (*this)(k->left) + (*this)(k->right);
            case TKindOfToken::hoch: return t.istZahl(k->right, n) ? std::fabs(n) * (*this)(k->left) : 0;
            default: return 0;
            }
        }
    };
    return Grad{t}(b) <= 100;
}

}  // namespace

namespace {

// The kind of a gap and the value that closes a removable one.
struct TLueckenEntscheid {
    TLueckenArt art = TLueckenArt::unbekannt;
    std::optional<long double> wert;
};

// The kind of the gap at x of the sketched function: from the exact
// quotient of a typed rational term (genaue, its gaps), else by the limits
// from both sides at the exact place x stands for (calculus/lueckenArt.h).
// nullopt where neither decides.
std::optional<TLueckenEntscheid> lueckeEntscheiden(TDiffMethoden& m, long double x, TSortListe* genaue)
{
    if (genaue != nullptr)
        for (int i = 0; i < genaue->count(); ++i) {
            const auto* l = dynamic_cast<const TLuecke*>(genaue->getElemN(i));
            if (l == nullptr || !gleicherLoeserWert(l->wert, x))
                continue;
            TLueckenEntscheid e;
            e.art = l->lueckenArt;
            if (const auto* g = dynamic_cast<const TGenaueLuecke*>(l))
                e.wert = g->lueckenWert;
            return e;
        }
    const std::string term = !m.getippteFunktion().empty()
                                 ? m.getippteFunktion()
                                 : m.funktionsTermtree->gettermstring(TZahlDarstellung::alsDezimalZahl);
    const std::optional<lueckenArt::TUrteil> u = lueckenArt::entscheiden(term, x);
    if (!u || u->art == TLueckenArt::unbekannt)
        return std::nullopt;
    return TLueckenEntscheid{u->art, u->wert};
}

// The kind of a gap as its entry in the gap line names it.
std::string lueckenArtText(const std::optional<TLueckenEntscheid>& e)
{
    if (!e)
        return " (Art der Lücke nicht entschieden)";
    switch (e->art) {
    case TLueckenArt::hebbar: return " (hebbar)";
    case TLueckenArt::polMit: return " (Polstelle mit Vorzeichenwechsel)";
    case TLueckenArt::polOhne: return " (Polstelle ohne Vorzeichenwechsel)";
    case TLueckenArt::unbekannt: break;
    }
    return " (Art der Lücke nicht entschieden)";
}

}  // namespace

std::string TCalculator::lueckenTextNumerisch(TDiffMethoden& m, TSortListe& punkte)
{
    std::string text;
    hebbareLuecken.clear();
    polStellen.clear();
    // A typed rational term has the kinds of its gaps from its exact
    // quotient (before the factorisation below changes the tree).
    std::unique_ptr<TSortListe> genaue;
    if (!m.listeVonLuecken.empty())
        if (const std::optional<TDiffMethoden::TBruchFunktion> b = m.getippteBruchFunktion(*m.funktionsTermtree))
            genaue = m.bruchLuecken(*b);
    // The factorised form cancels a common factor, so that a removable gap
    // gets its value; without gaps the factorisation (costly for a power of
    // a sum, which the solver multiplies out) has nothing to do.
    // Its work is bounded: past the bound, or where the term's degree from
    // its form is beyond what the solver multiplies out in time, the term
    // stays as it was, and the gaps are judged on it.
    if (!m.listeVonLuecken.empty() && zerlegbarerGrad(*m.funktionsTermtree, m.funktionsTermtree->root)) {
        TIntTermTree& f = *m.funktionsTermtree;
        const bool fehlerfrei = f.noError();
        std::unique_ptr<TBinTreeNode> vorher(f.root != nullptr ? f.root->copy() : nullptr);
        f.begrenztAusfuehren(zerlegenSchritte, [&f] { f.zerlegen(true); });
        if (fehlerfrei && f.simpTermTreeError.number == TSimpTermTree::fehlerArbeitsGrenze) {
            delete f.root;
            f.root = vorher.release();
            f.resetError();
        }
    }
    // (the kinds first: a point that reads like a pole lies beside it, and
    // the place of the pole is written with the digits that part them)
    std::vector<std::string> arten;
    std::vector<bool> pole;
    for (int i = 0; i < m.listeVonLuecken.count(); ++i) {
        const TBase* e = m.listeVonLuecken.getElemN(i);
        long double x = 0;
        if (const auto* p = dynamic_cast<const TTPunkt*>(e))
            x = p->punkt.v.x;
        else if (const auto* l = dynamic_cast<const TLuecke*>(e))
            x = l->wert;
        const std::optional<TLueckenEntscheid> u = lueckeEntscheiden(m, x, genaue.get());
        arten.push_back(lueckenArtText(u));
        pole.push_back(u && (u->art == TLueckenArt::polMit || u->art == TLueckenArt::polOhne));
        if (u && u->art != TLueckenArt::hebbar)
            polStellen.push_back(x);
        if (u && u->art == TLueckenArt::hebbar) {
            long double y = 0;
            // (the value from the limits; without it, as the factorised
            // term gives it where it cancelled the common factor)
            const bool mitWert = u->wert.has_value() ? (y = *u->wert, true) : funktionsWertBei(*m.funktionsTermtree, x, y);
            if (mitWert) {
                m.punktListe.insert(new TTPunkt(TVektorR2{x, y}, P::SonstigerPunkt, clWhite));
                hebbareLuecken.emplace_back(x, y);
            }
        }
    }
    const std::vector<std::string> stellen = lueckenStellenTexte(m.listeVonLuecken, punktStellen(m, punkte), pole);
    for (std::size_t i = 0; i < stellen.size(); ++i)
        text += (text.empty() ? "" : " ; ") + stellen[i] + arten[i];
    return text;
}

namespace {

// -1 when f is defined only left of x near x, 1 only right, 0 on both
// sides, 2 on neither: a zero of a denominator where the function is
// defined on one side only (0 for ln(x)/x) ends the domain and is no gap.
// f is tried right beside x, at 10^(-14) of its size and a few times that
// (the solver's results are known to those digits, gleicherLoeserWert),
// at 0 from 10^(-300) up (below the smallest amount a number of the
// program may have, so no typed datum is finer): a domain that begins 10^(-10)
// beside x (sqrt(x^2-10^(-20))/x at 0) or reaches x at 10^12
// (sqrt(x^2-10^24)/(x-10^12-1)) is judged at its own scale. A value too
// large or too small for the 80-bit range is a value (1/x^2 beside 0).
// Where no such value is found on a side, the expansion of the term at x
// decides: it proves values on a side arbitrarily close to x that the
// evaluation there cannot give (sin(x)^2/(1-cos(x)) beside 0 is 0/0 in 80
// bits), and the gap is not lost.
int definierteSeite(TTermTree& f, long double x)
{
    const long double nah = x != 0 ? 1e-14L * std::fabs(x) : 1e-300L;
    auto seite = [&](long double r) {
        long double y = 0;
        for (long double h = nah; h <= 64 * nah; h *= 4) {
            const long double s = x + r * h;
            if (funktionsWertBei(f, s, y))
                return true;
            f.treeValue(s);
            const int fehler = f.termTreeError.number;
            f.resetError();
            if (ueberlaufFehler(fehler) || unterlaufFehler(fehler))
                return true;
        }
        return false;
    };
    const auto entwickelt = [&](grenzwertReihe::TZiel ziel) {
        const TGrenzWertArt art = grenzwertReihe::bestimmen(f, nullptr, ziel, x).art;
        return art != TGrenzWertArt::gNichtDefiniert && art != TGrenzWertArt::gnichtbestimmt;
    };
    const bool links = seite(-1) || entwickelt(grenzwertReihe::TZiel::links);
    const bool rechts = seite(1) || entwickelt(grenzwertReihe::TZiel::rechts);
    return links && rechts ? 0 : links ? -1 : rechts ? 1 : 2;
}

} // namespace

namespace {

bool mitVariable(const TTermTree& t, const TBinTreeNode* b)
{
    return b != nullptr &&
           (t.kind(b) == TKindOfToken::variable || mitVariable(t, b->left) || mitVariable(t, b->right));
}

// The zeros the solver finds of the bases of the powers of f whose
// exponent holds the variable, each once (-0 is 0).
std::vector<long double> potenzBasisNullstellen(TDiffMethoden& m, const TTermTree& f)
{
    std::vector<long double> stellen;
    const auto besuchen = [&](const auto& selbst, const TBinTreeNode* b) -> void {
        if (b == nullptr)
            return;
        selbst(selbst, b->left);
        selbst(selbst, b->right);
        if (f.kind(b) != TKindOfToken::hoch || !mitVariable(f, b->right) || !mitVariable(f, b->left))
            return;
        const std::unique_ptr<TSortListe> l =
            m.nullstellenAlgebraisch(f.gettermstring(b->left, TZahlDarstellung::alsDezimalZahl), false);
        for (int i = 0; l != nullptr && i < l->count(); ++i) {
            const auto* z = dynamic_cast<const TExtended*>(l->getElemN(i));
            if (z == nullptr)
                continue;
            const long double x = z->getValue() + 0.0L;
            if (std::find(stellen.begin(), stellen.end(), x) == stellen.end())
                stellen.push_back(x);
        }
    };
    besuchen(besuchen, f.root);
    return stellen;
}

// Whether a trigonometric function in f takes a constant argument whose
// amount lies beyond 10^300 (cos(10^4000)): its 80-bit value is only the
// argument rounded, many periods away from it, and its sine or cosine
// would be any number in [-1; 1]. The sketch refuses such a term, as every
// tab refuses an amount beyond that range. (The typed text is read: the
// simplifier has put the rounded value in the function's tree.)
bool periodeJenseitsDesBereichs(const TTermTree& f, const TBinTreeNode* b)
{
    if (b == nullptr)
        return false;
    if (f.kind(b) == TKindOfToken::klammerauf && b->left != nullptr && b->right != nullptr &&
        !mitVariable(f, b->right)) {
        using F = TKindOfFunction;
        const F k = f.kindOfFunction(b->left);
        if (k == F::sinus || k == F::cosinus || k == F::tangens || k == F::cotangens || k == F::secans ||
            k == F::cosecans) {
            long double a = 0;
            if (konstantenTermWert(f.gettermstring(b->right, TZahlDarstellung::alsDezimalZahl), a) &&
                !(std::fabs(a) <= groessterEingabeBetrag))
                return true;
        }
    }
    return periodeJenseitsDesBereichs(f, b->left) || periodeJenseitsDesBereichs(f, b->right);
}

// The error of a call of sin, cos, tan or cot in f whose constant argument
// gives no value (core/winkelKonstante.h: pi*10^30, whose 80-bit value is
// many periods from it), which the evaluator refuses at every point; 0
// for none.
int winkelArgumentFehler(const TTermTree& f, const TBinTreeNode* b)
{
    if (b == nullptr)
        return 0;
    long double w = 0;
    int fehler = 0;
    switch (winkelWertKonstant(f, b, w, fehler)) {
    case TWinkelArgument::genau:
        if (fehler != 0)
            return fehler;
        break;
    case TWinkelArgument::andere: {
        long double a = 0;
        if (konstantesWinkelArgument(f, b) &&
            konstantenTermWert(f.gettermstring(b->right, TZahlDarstellung::alsDezimalZahl), a) &&
            winkelArgumentZuGross(a))
            return fehlerWinkelArgument;
        break;
    }
    }
    if (const int l = winkelArgumentFehler(f, b->left); l != 0)
        return l;
    return winkelArgumentFehler(f, b->right);
}

}  // namespace

std::string TCalculator::lueckenTextAlgebraisch(TDiffMethoden& m, TSortListe& punkte)
{
    std::string text;
    hebbareLuecken.clear();
    // (the kinds first: a point that reads like a pole lies beside it, and
    // the place of the pole is written with the digits that part them)
    std::vector<std::optional<std::string>> arten(static_cast<std::size_t>(m.listeVonLuecken.count()));
    std::vector<bool> pole(arten.size(), false);
    for (int i = 0; i < m.listeVonLuecken.count(); ++i) {
        const auto* l = dynamic_cast<const TLuecke*>(m.listeVonLuecken.getElemN(i));
        if (l == nullptr || definierteSeite(*m.funktionsTermtree, l->wert) != 0)
            continue;
        std::string eintrag;
        const auto* genau = dynamic_cast<const TGenaueLuecke*>(l);
        TLueckenArt art = l->lueckenArt;
        long double wert = 0;
        bool mitWert = genau != nullptr && genau->lueckenWert.has_value();
        if (mitWert)
            wert = *genau->lueckenWert;
        // a gap of a term that is no quotient of polynomials: its kind by
        // the limits from both sides at its exact place, where it has one
        if (art == TLueckenArt::unbekannt)
            if (const std::optional<TLueckenEntscheid> e = lueckeEntscheiden(m, l->wert, nullptr)) {
                art = e->art;
                mitWert = e->wert.has_value();
                wert = e->wert.value_or(0);
            }
        switch (art) {
        case TLueckenArt::hebbar: {
            eintrag += " (hebbar)";
            long double y = 0;
            bool definiert = mitWert;
            if (definiert)
                y = wert;
            else
                definiert = funktionsWertBei(*m.funktionsTermtree, l->wert, y);
            if (!definiert) {
                m.funktionsTermtree->zerlegen(true);
                definiert = funktionsWertBei(*m.funktionsTermtree, l->wert, y);
            }
            if (definiert) {
                m.punktListe.insert(new TTPunkt(TVektorR2{l->wert, y}, P::SonstigerPunkt, clWhite));
                hebbareLuecken.emplace_back(l->wert, y);
            }
            break;
        }
        case TLueckenArt::polMit: eintrag += " (Polstelle mit Vorzeichenwechsel)"; break;
        case TLueckenArt::polOhne: eintrag += " (Polstelle ohne Vorzeichenwechsel)"; break;
        case TLueckenArt::unbekannt: break;
        }
        arten[static_cast<std::size_t>(i)] = eintrag;
        pole[static_cast<std::size_t>(i)] = art == TLueckenArt::polMit || art == TLueckenArt::polOhne;
    }
    const std::vector<std::string> stellen = lueckenStellenTexte(m.listeVonLuecken, punktStellen(m, punkte), pole);
    for (std::size_t i = 0; i < stellen.size(); ++i)
        if (arten[i])
            text += (text.empty() ? "" : " ; ") + stellen[i] + *arten[i];
    return text;
}

void TCalculator::diskussionsKopfAusgeben(TDiffMethoden& m, TSortListe& punkte, TDiskussion d, bool numerisch)
{
    using D = TDiskussion;
    const std::string algebraisch = " konnten mit algebraischen Methoden nicht berechnet werden oder existieren nicht";
    const std::string T = numerisch ? " konnten mit dem Newton-Verfahren im angegebenen Intervall " +
                                          intervallText(m) + " nicht berechnet werden oder existieren nicht"
                                    : algebraisch;
    // a numeric sketch of a typed quotient takes the zeros from its exact
    // polynomials, and its gaps where every denominator's zeros came from
    // its exact coefficients
    const std::string ausBruch = " wurden aus den exakten Koeffizienten des eingegebenen Bruchterms bestimmt: Im "
                                 "angegebenen Intervall " +
                                 intervallText(m) + " gibt es keine";
    // a numeric sketch seeks the zeros of a derivative algebraically where
    // the derivative after it was not built: the line names that method
    const auto verfahren = [&](std::size_t nr) {
        return numerisch && m.bruchExaktGesucht ? ausBruch : m.algebraischGesucht.test(nr) ? algebraisch : T;
    };
    if (istRationalOhnePolynom(*m.funktionsTermtree) &&
        m.berechnungAnalysis != TBerechnungAnalysis::berechneExtremProblem) {
        L(m, "Die Optionen \"umwandeln\" und \"nicht umwandeln\" bei \"Rationalen Term in einen einzigen Bruch\" "
             "können unterschiedliche Ergebnisse liefern");
        L(m, "");
    }
    if (m.listeVonLuecken.empty())
        L(m, "Definitionslücken der Funktion" +
                 (numerisch && m.bruchExaktGesucht && m.lueckenExaktGesucht ? ausBruch : T));
    if (d == D::vollstaendig && m.keineNullstellenBerechnung.test(0)) {
        bool yNull = false;
        if (!punkte.empty()) {
            const auto* p = static_cast<const TTPunkt*>(punkte.getElemN(0));
            yNull = p->punkt.art == P::SchnittpunktYAchse && aufDerXAchse(m, p->punkt.v.y);
        }
        if (!yNull)
            L(m, "Nullstellen der Funktion" + verfahren(0));
    }
    if ((d == D::vollstaendig || d == D::nurExtremwerte) && m.keineNullstellenBerechnung.test(1))
        L(m, "Nullstellen der 1. Ableitung" + verfahren(1));
    if ((d == D::vollstaendig || d == D::nurWendepunkte) && m.keineNullstellenBerechnung.test(2))
        L(m, "Nullstellen der 2. Ableitung" + verfahren(2));
    L(m, "");
    const std::string G = numerisch ? lueckenTextNumerisch(m, punkte) : lueckenTextAlgebraisch(m, punkte);
    if (!G.empty()) {
        L(m, "");
        L(m, "Definitionslücke/n liegt/liegen bei: " + G);
        L(m, "");
    }
    if (!numerisch)
        for (int i = 0; i < m.listeVonLuecken.count(); ++i) {
            const auto* l = dynamic_cast<const TLuecke*>(m.listeVonLuecken.getElemN(i));
            if (l == nullptr)
                continue;
            const int seite = definierteSeite(*m.funktionsTermtree, l->wert);
            if (seite == -1 || seite == 1) {
                // (near the place only: (1+1/x)^x is defined right of 0
                // and left of -1)
                L(m, "Nahe " + F(l->wert) + " ist die Funktion nur " + std::string(seite < 0 ? "links" : "rechts") +
                         " von " + F(l->wert) + " definiert: " + F(l->wert) +
                         " ist keine Definitionslücke, sondern ein Rand des Definitionsbereichs");
                L(m, "");
            }
        }
    // The zeros of the base of a power whose exponent holds the variable
    // where the function is defined on one side only are edges of the
    // domain as well ((1+1/x)^x is defined left of -1 and right of 0).
    if (!numerisch)
        for (const long double c : potenzBasisNullstellen(m, *m.funktionsTermtree)) {
            bool luecke = false;
            for (int i = 0; i < m.listeVonLuecken.count() && !luecke; ++i)
                if (const auto* l = dynamic_cast<const TLuecke*>(m.listeVonLuecken.getElemN(i)))
                    luecke = gleicherLoeserWert(l->wert, c);
            const int seite = luecke ? 0 : definierteSeite(*m.funktionsTermtree, c);
            if (seite == -1 || seite == 1) {
                L(m, "Nahe " + F(c) + " ist die Funktion nur " + std::string(seite < 0 ? "links" : "rechts") + " von " +
                         F(c) + " definiert: " + F(c) + " ist ein Rand des Definitionsbereichs");
                L(m, "");
            }
        }
    if (d == D::vollstaendig || d == D::nurExtremwerte) {
        const bool keine = punkte.empty() && m.fernePunkte.empty();
        if (keine && d == D::nurExtremwerte)
            L(m, numerisch ? "Es konnten keine Extrempunkte im angegebenen Intervall [" + F(m.grlinks) + ";" +
                                 F(m.grrechts) + "] berechnet werden."
                           : "Es konnten keine Extrempunkte berechnet werden.");
        else if (keine)
            L(m, numerisch ? "Es konnten keine besonderen Punkte im angegebenen Intervall [" + F(m.grlinks) + ";" +
                                 F(m.grrechts) + "] berechnet werden."
                           : "Es konnten keine besonderen Punkte berechnet werden.");
        else
            L(m, numerisch ? "Es wurden folgende Punkte im angegebenen Intervall " + intervallText(m) + " berechnet:"
                           : "Es wurden folgende Punkte berechnet:");
        L(m, "");
    }
    m.funktionsTermtree->resetError();
}

std::string TCalculator::hebbarMarke(TDiffMethoden& m, const TPunkt& p, bool numerisch)
{
    if (m.listeVonLuecken.empty())
        return {};
    // A typed quotient whose coefficients 80 bits do not hold has its points
    // and its gaps from exact zeros, and a point is never a zero of its
    // denominator: a point within the digits of a gap lies beside it (the
    // high point 1 of 1/(x^2-2*x+1-10^(-30)) beside its gaps 1 -+ 10^(-15)).
    if (numerisch && m.funktionsTermtree != nullptr && m.getippterBruch(*m.funktionsTermtree))
        return {};
    // the removable gaps the gap line named
    for (const auto& [x, y] : hebbareLuecken)
        if (gleicherLoeserWert(x, p.v.x))
            return " (an hebbarer Lücke)";
    if (!numerisch)
        return {};
    // A numeric gap of undecided kind is a zero of a denominator found by
    // Newton's method; a point of the sketch at its place (to the digits of
    // both searches) is where the factorised term continued the function.
    for (int i = 0; i < m.listeVonLuecken.count(); ++i)
        if (const auto* l = dynamic_cast<const TTPunkt*>(m.listeVonLuecken.getElemN(i));
            l != nullptr && gleicherLoeserWert(l->punkt.v.x, p.v.x))
            return std::find(polStellen.begin(), polStellen.end(), l->punkt.v.x) == polStellen.end()
                       ? " (an hebbarer Lücke)"
                       : std::string();
    return {};
}

void TCalculator::diskussionsPunkteAusgeben(TDiffMethoden& m, TSortListe& punkte, TDiskussion d, bool numerisch)
{
    using D = TDiskussion;
    m.ListeVonStrecken.clear();
    m.wendePunktliste.clear();
    const bool mitPunkten = d == D::vollstaendig || d == D::nurExtremwerte;
    for (int i = 0; i < punkte.count(); ++i) {
        const TPunkt p = static_cast<const TTPunkt*>(punkte.getElemN(i))->punkt;
        const std::string X =
            stelleNebenLuecken(m.stellenText(*static_cast<const TTPunkt*>(punkte.getElemN(i))), p.v.x,
                               m.listeVonLuecken);
        const std::string M = hebbarMarke(m, p, numerisch);
        const auto strecke = [&] {
            m.ListeVonStrecken.insert(new TTFarbStreckeR2(TPunktePaarR2{p.v, TVektorR2{p.v.x, 0}}, p.farbe,
                                                          TPenStyle::psDash));
        };
        if (!M.empty()) {
            TPunkt weiss = p;
            weiss.farbe = clWhite;
            punktErsetzen(m.punktListe, weiss);
        } else if (wendeArt(p.art)) {
            m.punktListe.insert(new TTPunkt(p));
            if (p.art == P::Wendepunkt || p.art == P::Sattelpunkt)
                strecke();
        } else if (mitPunkten) {
            m.punktListe.insert(new TTPunkt(p));
            if (p.art == P::Hochpunkt || p.art == P::Tiefpunkt)
                strecke();
        }
        std::string zeile = "(" + X + ";" + F(numerisch ? m.gezeigterWert(p) : p.v.y) + ")" + artText(p.art);
        std::string extra;
        if (p.art == P::SchnittpunktYAchse && aufDerXAchse(m, p.v.y))
            extra = "(ist ebenfalls Schnittpunkt mit der x-Achse)";
        // a gap is never a zero: where the function was continued at a
        // removable gap through the x-axis, the line names the gap and the
        // value that closes it
        if (!M.empty() && p.art == P::SchnittpunktXAchse)
            zeile = "(" + X + ";" + F(numerisch ? m.gezeigterWert(p) : p.v.y) + ")" + lueckeStattNullstelle;
        else
            zeile += M;
        if (wendeArt(p.art))
            m.wendePunktliste.insertLast(new TTPunkt(p));
        if (mitPunkten) {
            L(m, zeile);
            if (!extra.empty())
                L(m, extra);
            L(m, "");
        }
    }
    // Points beyond the 80-bit range: their coordinates, not drawn.
    if (mitPunkten)
        for (const auto& f : m.fernePunkte) {
            L(m, "(" + f.x + ";" + f.y + ")" + artText(f.art));
            L(m, ausserhalbText);
            L(m, "");
        }
}

namespace {

// f'(x) in s; where the multiplied-out f' is only the rounding of its
// summands at x and f' by the rules is not (at 10^12 as at 1), f' by the
// rules. False where f' has no value at x.
bool steigungBei(TDiffMethoden& m, long double x, long double& s)
{
    const std::unique_ptr<TDiffTermTree> roh =
        regelAbleitungBei(*m.ersterTermTree, m.funktionsTermtree.get(), 1, x, x);
    return funktionsWertBei(roh != nullptr ? *roh : *m.ersterTermTree, x, s);
}

// The inflection tangent y = s*x + a of the function as typed at the place
// x found by the numeric sketch, where there are no exact polynomials:
// s = f'(x) by the rules (summandenAbleitung: the typed factors stay) and
// a = f(x) - x*s from those values, rounded once. The multiplied-out f'
// loses the digits its rounded coefficients cancel (at 10^12
// y=-0,000833333753844627x+833333753,844631 for
// (x-10^12)^2*(x-10^12-0,05)*e^(0,000001*(x-10^12)) instead of
// y=-0,000833333356481482x+833333356,481487). The zero of f'' lies between
// x and one of its neighbouring numbers: s and a are shown to the digits
// that stay the same at both neighbours, whose change holds the stretch to
// the zero as well as the rounding of the evaluation. nullopt where f' has
// no rule or a value is missing.
std::optional<std::pair<long double, long double>> regelWendetangente(TDiffMethoden& m, long double x)
{
    if (m.funktionsTermtree == nullptr)
        return std::nullopt;
    TDiffTermTree& f = m.getippterBaum(*m.funktionsTermtree);
    const std::unique_ptr<TDiffTermTree> f1 = summandenAbleitung(f, 1);
    if (f1 == nullptr)
        return std::nullopt;
    // s and a at p, exactly from the values of f' and f there
    const auto werte = [&](long double p) -> std::optional<std::pair<mpq_class, mpq_class>> {
        long double sp = 0;
        long double fp = 0;
        if (!funktionsWertBei(*f1, p, sp) || !funktionsWertBei(f, p, fp))
            return std::nullopt;
        const mpq_class s = binaerwert(sp);
        return std::pair(s, mpq_class(binaerwert(fp) - binaerwert(p) * s));
    };
    const auto hier = werte(x);
    const auto links = werte(std::nextafter(x, -HUGE_VALL));
    const auto rechts = werte(std::nextafter(x, HUGE_VALL));
    if (!hier || !links || !rechts)
        return std::nullopt;
    const auto abweichung = [](const mpq_class& v, const mpq_class& l, const mpq_class& r) {
        const mpq_class dl = abs(mpq_class(l - v));
        const mpq_class dr = abs(mpq_class(r - v));
        return dl > dr ? dl : dr;
    };
    const long double s = aufBestimmteStellen(hier->first, abweichung(hier->first, links->first, rechts->first));
    const long double a = aufBestimmteStellen(hier->second, abweichung(hier->second, links->second, rechts->second));
    if (!std::isfinite(s) || !std::isfinite(a))
        return std::nullopt;
    return std::pair(s, a);
}

// The inflection tangents y = s*x + a of a typed polynomial f, from its
// exact coefficients: s = f'(x1) and a = f(x1) - x1*f'(x1), the values of
// the polynomials f' and A = f - x*f' at the inflection point x1, each
// rounded once. Taken as y1 - s*x1 from rounded values, a loses the
// digits of s times x1 (at 10^12, y=-0,000833333333332575x+833333333,33258
// for (x-10^12)^2*(x-10^12-0,05) instead of
// y=-0,000833333333333333x+833333333,333338). The exact sketch's place is
// the zero of f'' that rounds to the listed one, irrational ones included
// (found again: the sketch keeps its exact zeros only while it runs); the
// numeric one's is the number found by Newton's method, beside the zero of
// f'': s and a are taken exactly there and shown to the digits that place
// determines.
class TExakteWendetangenten {
public:
    TExakteWendetangenten(TDiffMethoden& m, bool numerisch)
        : numerisch_(numerisch)
    {
        std::string variable;
        std::optional<TPolynomProdukt> f = polynomProduktAusText(m.getippteFunktion(), variable);
        const std::string& v = m.funktionsTermtree->funktionsVariable;
        if (!f && !numerisch) {
            quotientVorbereiten(m);
            return;
        }
        if (!f || gradQ(*f) < 3 || (!v.empty() && variable != v) || !ableitungenTragbar(*f))
            return;
        f1_ = ableitungQ(*f);
        f2_ = ableitungQ(f1_);
        a_ = achsenAbschnittsPolynom(*f);
        if (!numerisch) {
            TAufwand aufwand;
            wendestellen_ = reelleWurzeln(f2_, &aufwand);
            if (aufwand.erschoepft)
                return;
        }
        bereit_ = true;
    }

    // Whether f is a typed polynomial with exact coefficients.
    bool bereit() const { return bereit_; }

    // (s, a) at the inflection point p; nullopt where there is no such
    // polynomial or exact place, or a value lies beyond the 80-bit range.
    std::optional<std::pair<long double, long double>> bei(const TPunkt& p) const
    {
        if (!bereit_)
            return std::nullopt;
        long double s = 0;
        long double a = 0;
        if (quotient_) {
            const TReelleWurzel* w = wendestelle(p);
            if (w == nullptr)
                return std::nullopt;
            // s = Z_1/n^2 and a = f - x*f' = (z*n - x*Z_1)/n^2 at the exact
            // place, each rounded once
            const mpq_class n2 = wertQ(nenner2_, w->x);
            s = istWurzelVon(*w, steigung_) ? 0 : gerundet(mpq_class(wertQ(steigung_, w->x) / n2));
            a = abschnitt_.empty() || istWurzelVon(*w, abschnitt_) ? 0 : gerundet(mpq_class(wertQ(abschnitt_, w->x) / n2));
        } else if (numerisch_) {
            // The place found lies beside the zero of f'' (to which it
            // leads, rounded): between it and a neighbouring number where
            // the exact f'' has the other sign. s and a are shown to the
            // digits that stay the same over that stretch (both are
            // stationary at the zero, so their values at its ends bound
            // their change on it): at 10^12 a unit of the last place of x
            // leaves s and a some ten digits, at 1 all fifteen.
            const mpq_class x = binaerwert(p.v.x);
            const int vorzeichen = vorzeichenQ(f2_, x);
            mpq_class ende = x;
            if (vorzeichen != 0) {
                const mpq_class links = binaerwert(std::nextafter(p.v.x, -HUGE_VALL));
                const mpq_class rechts = binaerwert(std::nextafter(p.v.x, HUGE_VALL));
                if (vorzeichenQ(f2_, links) != vorzeichen)
                    ende = links;
                else if (vorzeichenQ(f2_, rechts) != vorzeichen)
                    ende = rechts;
                else
                    return std::nullopt;
            }
            const mpq_class sx = wertQ(f1_, x);
            const mpq_class ax = wertQ(a_, x);
            s = aufBestimmteStellen(sx, abs(mpq_class(wertQ(f1_, ende) - sx)));
            a = aufBestimmteStellen(ax, abs(mpq_class(wertQ(a_, ende) - ax)));
        } else {
            const TReelleWurzel* w = wendestelle(p);
            if (w == nullptr)
                return std::nullopt;
            // an irrational zero is known to 2^(-128): a value 0 is decided
            // by what it is, any other taken at the approximation
            s = istWurzelVon(*w, f1_) ? 0 : wertGerundet(f1_, w->x);
            a = istWurzelVon(*w, a_) ? 0 : wertGerundet(a_, w->x);
        }
        if (!std::isfinite(s) || !std::isfinite(a))
            return std::nullopt;
        return std::pair(s, a);
    }

private:
    // The zero of f'' the listed inflection point p stands for.
    const TReelleWurzel* wendestelle(const TPunkt& p) const
    {
        const TReelleWurzel* w = nullptr;
        for (const TReelleWurzel& z : wendestellen_)
            if (z.gerundet == p.v.x) {
                // (two zeros that round alike: neither is the place)
                if (w != nullptr)
                    return nullptr;
                w = &z;
            }
        return w;
    }

    // A typed quotient z/n with digits beyond the solver's (see
    // TDiffMethoden::getippterBruch): f' = Z_1/n^2, f'' = Z_2/n^3.
    void quotientVorbereiten(TDiffMethoden& m)
    {
        const std::optional<TDiffMethoden::TExakterBruch> q = m.getippterBruch(*m.funktionsTermtree);
        if (!q)
            return;
        const TPolynomQ& z = q->zaehler[0];
        const TPolynomQ& n = q->nenner;
        steigung_ = q->zaehler[1];
        nenner2_ = polynomQ::produkt(n, n);
        abschnitt_ = polynomQ::summe(polynomQ::produkt(z, n), polynomQ::produkt(TPolynomQ{0, 1}, steigung_), -1);
        polynomQ::kuerzen(abschnitt_);
        TAufwand aufwand;
        for (TReelleWurzel& w : reelleWurzeln(q->zaehler[2], &aufwand))
            if (!istWurzelVon(w, n))
                wendestellen_.push_back(std::move(w));
        if (aufwand.erschoepft)
            return;
        quotient_ = true;
        bereit_ = true;
    }

    // f - x*f' as a product: with f = c*g1^a1*...*gk^ak and
    // f' = c*g1^(a1-1)*...*gk^(ak-1)*S, where S is the sum of
    // ai*gi'*(the other gj) (ableitungDerFaktoren), it is
    // c*g1^(a1-1)*...*gk^(ak-1)*(g1*...*gk - x*S).
    static TPolynomProdukt achsenAbschnittsPolynom(const TPolynomProdukt& f)
    {
        TPolynomQ g{mpq_class(1)};
        for (const auto& [faktor, hoch] : f.faktoren)
            g = polynomQ::produkt(g, faktor);
        TPolynomQ rest = polynomQ::summe(g, polynomQ::produkt(TPolynomQ{0, 1}, ableitungDerFaktoren(f)), -1);
        polynomQ::kuerzen(rest);
        TPolynomProdukt a;
        a.faktor = f.faktor;
        if (rest.empty()) {
            a.faktor = 0;
            return a;
        }
        if (gradQ(rest) < 1)
            a.faktor *= rest[0];
        else
            a.faktoren.emplace_back(std::move(rest), 1);
        for (const auto& [faktor, hoch] : f.faktoren)
            if (hoch > 1)
                a.faktoren.emplace_back(faktor, hoch - 1);
        return a;
    }

    bool numerisch_;
    bool bereit_ = false;
    bool quotient_ = false;
    TPolynomQ steigung_;
    TPolynomQ abschnitt_;
    TPolynomQ nenner2_;
    TPolynomProdukt f1_;
    TPolynomProdukt f2_;
    TPolynomProdukt a_;
    std::vector<TReelleWurzel> wendestellen_;
};

}  // namespace

void TCalculator::wendetangentenAusgeben(TDiffMethoden& m, bool numerisch)
{
    const bool fernerWendepunkt = std::any_of(m.fernePunkte.begin(), m.fernePunkte.end(),
                                              [](const auto& f) { return wendeArt(f.art); });
    if (m.wendePunktliste.empty() && !fernerWendepunkt) {
        L(m, "Es existieren keine Wendepunkte/konnten nicht berechnet werden");
        return;
    }
    S(m, "");
    S(m, "Zu jedem Wendepunkt (x1/y1) wird die Steigung f'(x1) ermittelt.");
    S(m, "Die Gleichung der Wendetangente erhält man mit y=f'(x1)*(x-x1)+y1");
    const std::string variable = m.funktionsTermtree->funktionsVariable.empty()
                                     ? std::string("x")
                                     : m.funktionsTermtree->funktionsVariable;
    const TExakteWendetangenten exakt(m, numerisch);
    for (int i = 0; i < m.wendePunktliste.count(); ++i) {
        const TPunkt p = static_cast<const TTPunkt*>(m.wendePunktliste.getElemN(i))->punkt;
        L(m, "Wendepunkt (" + F(p.v.x) + ";" + F(numerisch ? m.gezeigterWert(p) : p.v.y) + ")" +
                 hebbarMarke(m, p, numerisch));
        long double s = 0;
        if (std::find(m.senkrechteTangenten.begin(), m.senkrechteTangenten.end(), p.v.x) !=
            m.senkrechteTangenten.end())
            L(m, "Wendetangente: " + variable + "=" + F(p.v.x) + " (senkrechte Tangente)");
        else if (const std::optional<std::pair<long double, long double>> t = exakt.bei(p))
            L(m, "Wendetangente: " + m.geradenGleichung(variable, t->first, t->second));
        else if (const std::optional<std::pair<long double, long double>> r =
                     numerisch && !exakt.bereit() ? regelWendetangente(m, p.v.x) : std::nullopt)
            L(m, "Wendetangente: " + m.geradenGleichung(variable, r->first, r->second));
        else if (m.ersterTermTree != nullptr && steigungBei(m, p.v.x, s))
            L(m, "Wendetangente: " + m.geradenGleichung(variable, s, p.v.y - s * p.v.x));
        L(m, "");
    }
    for (const auto& f : m.fernePunkte)
        if (wendeArt(f.art)) {
            L(m, "Wendepunkt (" + f.x + ";" + f.y + ")");
            L(m, ausserhalbText);
            L(m, "");
        }
}

void TCalculator::calcUntersuchung(TDiffMethoden& m, TDiskussion d, bool numerisch)
{
    using D = TDiskussion;
    if (!termTesten(m))
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    TTermTree getippt(m.getippteFunktion());
    getippt.ziffernBehalten = true;
    getippt.build();
    if (getippt.noError() && periodeJenseitsDesBereichs(getippt, getippt.root)) {
        melde(m, zahlBereichMeldung);
        return;
    }
    if (const int fehler = getippt.noError() ? winkelArgumentFehler(getippt, getippt.root) : 0; fehler != 0) {
        melde(m, TTermTree::errorText(fehler));
        return;
    }
    if (f.varCount() == 1)
        f.loesungsVariable = f.onlyExistingVar()[0];
    if (TBinTreeNode* basis = f.basisEinerExponentialfunktion(f.root)) {
        delete basis;
        if (!f.noError()) {
            melde(m, f.getErrorText());
            return;
        }
    }
    f.gradDifferenz = 10;
    m.weitererFunktionstermTree.reset();
    // (one budget for the whole sketch: each of its steps has its own
    // limit, and their sum ran to many seconds; within the click's budget,
    // BitBtnAnalysisBerechneClick, it is what the preparation of the term
    // left)
    const TSimpTermTree::TAufgabenArbeit arbeit(TDiffMethoden::diskussionsSchritte);
    m.arbeitAbgebrochen.clear();
    // a step that could not begin, named once the sketch ends
    const auto arbeitsGrenzeMelden = [&m] {
        if (!m.arbeitAbgebrochen.empty())
            melde(m, m.arbeitAbgebrochen + ": " + TSimpTermTree::simpErrorText(TSimpTermTree::fehlerArbeitsGrenze));
    };
    if (m.arbeitErschoepft("Fehler beim Vereinfachen des Funktionsterms")) {
        arbeitsGrenzeMelden();
        return;
    }
    std::string erste;
    std::string zweite;
    std::string dritte;
    std::unique_ptr<TSortListe> punkte;
    bool anwendbar = true;
    bool konstante = false;
    if (!m.kurvendiskussion(f, d, numerisch, m.grlinks, m.grrechts, erste, zweite, dritte, punkte, anwendbar,
                            konstante)) {
        arbeitsGrenzeMelden();
        if (konstante)
            m.analysisZeichnenMoeglich = true;
        return;
    }
    if (punkte == nullptr)
        punkte = std::make_unique<TSortListe>();
    if (zweite.empty())
        melde(m, m.ableitungFehltHinweis(true, false));
    else if (dritte.empty() && d != D::nurExtremwerte)
        melde(m, m.ableitungFehltHinweis(false, false));
    diskussionsKopfAusgeben(m, *punkte, d, numerisch);
    diskussionsPunkteAusgeben(m, *punkte, d, numerisch);
    if (d == D::nurWendepunkte)
        wendetangentenAusgeben(m, numerisch);
    const bool e = m.vzwErsteBenutzt;
    const bool z = m.vzwZweiteBenutzt;
    if ((e && d != D::nurWendepunkte) || z) {
        if (!e)
            L(m, "Es wurde das Vorzeichenwechselkriterium mit der 2. Ableitung benutzt");
        else if (z)
            L(m, "Es wurden die Vorzeichenwechselkriterien mit der 1. und 2. Ableitung benutzt");
        else
            L(m, "Es wurde das Vorzeichenwechselkriterium mit der 1. Ableitung benutzt");
        L(m, "Dies kann falsche Ergebnisse liefern, falls nicht alle Nullstellen");
        L(m, "der Ableitungen und nicht alle Definitionslücken bestimmt werden konnten.");
        if (!anwendbar) {
            L(m, "Beim Vorzeichenwechselkriterium traten Rundungsfehler oder Zahlbereichsüberschreitungen auf");
            L(m, "Daher können an den entsprechenden Stellen keine Aussagen über das Vorliegen von Extrem- oder "
                 "Wendepunkten gemacht werden");
        }
        L(m, "");
    }
    if (!f.rationalerTerm() || f.ganzRationalerTerm() || d != D::vollstaendig) {
        if (m.anzeige != nullptr)
            m.anzeige->sichtbarSetzen("GroupBoxAsymptote", false);
    } else {
        std::string fehlerText;
        const std::string asymptote = m.asymptote(f, fehlerText);
        S(m, "");
        S(m, "Die Asymptote wird mithilfe der Polynomdivision ermittelt.");
        if (!fehlerText.empty()) {
            L(m, fehlerText + ",");
            L(m, "daher wurde keine Asymptote ermittelt");
            if (m.anzeige != nullptr)
                m.anzeige->sichtbarSetzen("GroupBoxAsymptote", false);
        } else {
            if (m.anzeige != nullptr)
                m.anzeige->sichtbarSetzen("GroupBoxAsymptote", true);
            if (!asymptote.empty()) {
                L(m, "Term der Asymptote: " + asymptote);
                S(m, "Der ganze Anteil des Divisionsergebnisses ist der Asymptotenterm.");
            } else {
                L(m, "Die x-Achse ist Asymptote");
                S(m, "Da das Divisionsergebnis keinen ganzen Anteil enthält, ist die x-Achse Asymptote.");
            }
        }
        L(m, "");
    }
    if (d == D::vollstaendig) {
        m.grenzWertBestimmungDiskussion();
        S(m, "");
        S(m, "Die Vorgehensweise zur Bestimmung des Verhaltens im Unendlichen kann bei dem Menüpunkt "
             "Analysis-Funktionen-Grenzwert eingesehen werden");
    }
    arbeitsGrenzeMelden();
    m.analysisZeichnenMoeglich = true;
}

void TCalculator::calcExtremProblem(TDiffMethoden& m)
{
    if (m.funktionsTermtree == nullptr || m.weitererFunktionstermTree == nullptr)
        return;
    TIntTermTree& ziel = *m.funktionsTermtree;
    TIntTermTree& neben = *m.weitererFunktionstermTree;
    const std::string v = m.anzeige != nullptr ? m.anzeige->text("LabeledEditFunktionsvariable") : "x";
    TVarSet zielVariablen;
    if (ziel.varCount(zielVariablen) != 2) {
        melde(m, ablehnung(ziel, "Die Extremalbedingung muss genau 2 Variablen enthalten"));
        return;
    }
    if (v.size() != 1 || v[0] < 'a' || v[0] > 'z' || !zielVariablen.contains(v[0])) {
        melde(m, "Die Funktionsvariable kommt in der Extremalbedingung nicht vor");
        return;
    }
    if (neben.root == nullptr || neben.kind(neben.root) != TKindOfToken::gleich) {
        melde(m, "Die Nebenbedingung muss eine Gleichung sein");
        return;
    }
    TVarSet nebenVariablen;
    if (neben.varCount(nebenVariablen) != 2) {
        melde(m, ablehnung(neben, "Die Nebenbedingung muss genau 2 Variablen enthalten"));
        return;
    }
    if (!(nebenVariablen == zielVariablen)) {
        melde(m, "Die Nebenbedingung muss dieselben Variablen wie die Extremalbedingung haben");
        return;
    }
    // The interval: each bound is optional.
    bool linksBegrenzt = false;
    bool rechtsBegrenzt = false;
    if (m.anzeige != nullptr && !m.anzeige->text("LabeledEditLinkeGrenze").empty()) {
        if (!m.trylabeledEditEingabe("LabeledEditLinkeGrenze", "\"Linke Intervallgrenze\"", m.grlinks))
            return;
        linksBegrenzt = true;
    }
    if (m.anzeige != nullptr && !m.anzeige->text("LabeledEditRechteGrenze").empty()) {
        if (!m.trylabeledEditEingabe("LabeledEditRechteGrenze", "\"Rechte Intervallgrenze\"", m.grrechts))
            return;
        rechtsBegrenzt = true;
    }
    if (linksBegrenzt && rechtsBegrenzt && m.grrechts <= m.grlinks) {
        melde(m, "Die rechte Intervallgrenze muss größer als die linke Intervallgrenze sein");
        return;
    }
    char u = '\0';
    for (char c = 'a'; c <= 'z'; ++c)
        if (nebenVariablen.contains(c) && c != v[0])
            u = c;
    const std::string us(1, u);
    neben.loesungsVariable = u;
    neben.parameter = v[0];
    S(m, "Zunächst wird die Nebenbedingung nach der Variablen " + us + " aufgelöst");
    S(m, "Zum Anzeigen der einzelnen Lösungsschritte wählen Sie den Algebra-Menüpunkt \"Gleichung mit einem Parameter "
         "lösen\" und geben die Nebenbedingung ein");
    neben.solve(true, m.zahlDarstellung);
    if (neben.paramLoesungsListe.empty()) {
        melde(m, "Die Nebenbedingung konnte nicht nach der Variablen " + us + " aufgelöst werden");
        return;
    }
    const auto* erste = dynamic_cast<const TString*>(neben.paramLoesungsListe.getElemN(0));
    const std::string r = erste != nullptr ? erste->getValue() : std::string();
    if (neben.paramLoesungsListe.count() == 1)
        S(m, "Ergebnis der Auflösung: " + us + "=" + r);
    else
        S(m, "Da es mehr als eine Auflösungsmöglichkeit gibt, wird nur die folgende Auflösungsmöglichkeit weiter "
             "verwendet: " +
                 us + "=" + r);
    S(m, "Nun wird in der Extremalbedingung " + ziel.gettermstring(m.zahlDarstellung) + " die Variable " + us +
             " durch vorstehenden Term ersetzt");
    ziel.ersetzen(us, "(" + r + ")");
    auto neu = std::make_unique<TIntTermTree>(ziel.gettermstring(TZahlDarstellung::alsDezimalZahl), v, m.optionen, 3);
    m.optionenAnalysisFestlegen(*neu);
    neu->build();
    if (!neu->noError()) {
        melde(m, neu->getErrorText());
        return;
    }
    neu->simplify();
    m.funktionsTermtree = std::move(neu);
    TIntTermTree& f = *m.funktionsTermtree;
    const std::string Z = "Somit lautet die Zielfunktion f(" + v + ")=" + f.gettermstring(m.zahlDarstellung);
    if (m.anzeige != nullptr)
        m.anzeige->ergebnisZeile(Z);
    S(m, Z);
    m.listeVonLuecken.clear();
    if (std::unique_ptr<TSortListe> luecken = m.definitionsLueckenAlgebraisch(f))
        for (int i = 0; i < luecken->count(); ++i)
            m.listeVonLuecken.insert(luecken->getElemN(i)->copy());
    f.inQuotientenUmwandeln(TExponentenTyp::negativGanz);
    S(m, "Nun werden mithilfe der Ableitungen mögliche Extremstellen bestimmt");
    calcUntersuchung(m, TDiskussion::nurExtremwerte, false);
    m.entferneExtremaAusserhalb(linksBegrenzt, rechtsBegrenzt);
    TPunkt p;
    m.tiefsteTiefpunkte(p);
    m.hoechsteHochPunkte(p);
    if (!(linksBegrenzt && rechtsBegrenzt))
        S(m, "Eine Randwertüberprüfung findet nicht statt, da kein endliches Definitionsintervall angegeben ist");
    else if (m.lueckenImIntervall())
        S(m, "Eine Randwertüberprüfung findet nicht statt, da im angegebenen Intervall die Zielfunktion nicht "
             "durchgehend definiert ist");
    else
        m.randWertePruefen();
    if (m.anzeige != nullptr)
        m.anzeige->ergebnisZeile("Die folgenden Aussagen sind nur gültig, falls alle Extremstellen (im angegebenen "
                                 "Intervall) berechnet werden konnten");
    if (m.punktListe.empty()) {
        if (m.anzeige != nullptr)
            m.anzeige->ergebnisZeile("Siehe Lösungsweg");
        return;
    }
    for (int i = 0; i < m.punktListe.count(); ++i) {
        const TPunkt q = static_cast<const TTPunkt*>(m.punktListe.getElemN(i))->punkt;
        const char* art = nullptr;
        switch (q.art) {
        case P::Hochpunkt: art = " erhält man den Maximalwert "; break;
        case P::Tiefpunkt: art = " erhält man den Minimalwert "; break;
        case P::Randminimum: art = " erhält man den Minimalwert (Randminimum) "; break;
        case P::Randmaximum: art = " erhält man den Maximalwert (Randmaximum) "; break;
        default: break;
        }
        if (art == nullptr)
            continue;
        const std::string zeile = "Für " + v + "=" + F(q.v.x) + art + F(q.v.y);
        if (m.anzeige != nullptr)
            m.anzeige->ergebnisZeile(zeile);
        S(m, zeile);
    }
}
