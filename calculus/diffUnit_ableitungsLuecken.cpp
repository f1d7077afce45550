// Curve sketching where a derivative has no value: cusps, corners and
// vertical tangents. The positions come from the derivative's term (the
// zeros of denominators, of the arguments of roots, abs and sign and of the
// bases of powers with other than natural exponents); whether they are
// extreme or inflection points is decided by the change of sign of the
// derivative alone, as for every other candidate, and by whether f is
// continuous there.

#include "calculus/diffUnit.h"

#include "core/funktionsWert.h"
#include "calculus/grenzwertReihe.h"
#include "calculus/lueckenArt.h"
#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "core/Utils.h"
#include "symbolic/Inttermclss.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace {

// The probes beside x are taken at d/2^4 and d/2^24: a continuous term
// comes closer to its value at x between them by far (x^(1/3) by
// 2^(-20/3)), a jump stays as far away.
constexpr long double fernerSchritt = 1.0L / 16;
constexpr long double naherSchritt = 1.0L / 16777216.0L;

// The two probes on each side of x, as distances from x.
struct TProben {
    long double fern = 0;
    long double nah = 0;
};

// The probes beside x for the term g, from the data alone: d is the
// distance to the nearer neighbour of x among stellen, halved, so that the
// probes stay clear of the other candidates and gaps whatever their
// distance (at 10^12 as at 10^(-9)); the far probe lies at d/2^4, the near
// one at d/2^24 but beyond the rounding of x in g's terms (the evaluation
// sets a sum within the rounding of its operands, 2|x| at x, to 0: closer
// to x, g takes its value at x). Where the neighbour is so close that the
// near probe must move out, the far probe keeps a ratio of 2^4 to it as
// long as it stays within d. Far from any neighbour d is at most 1: the
// probes only come closer to x, within the same stretch between known
// places, so this cannot change a verdict.
TProben probenBei(const std::vector<long double>& stellen, long double x, const TTermTree& g)
{
    long double d = 1;
    for (const long double s : stellen)
        if (!gleicheStelle(s, x))
            d = std::min(d, std::fabs(s - x) / 2);
    const long double rundung = nullRegel::schranke(2 * std::fabs(x), static_cast<long double>(g.count()));
    const long double nah = std::max(d * naherSchritt, rundung);
    return {std::max(d * fernerSchritt, std::min(d, 16 * nah)), nah};
}

// Whether g has a value at x and its values beside x tend to it: on each
// side where g is defined, the value at the near probe must lie much closer
// to g(x) than that at the far probe, or within the rounding of the values
// (the rule of core/nullRegel.h, one step for each element of g: where g is
// flat at x, both differences are its rounding).
bool stetigBei(TDiffTermTree& g, long double x, const TProben& d)
{
    long double gx = 0;
    if (!funktionsWertBei(g, x, gx))
        return false;
    const long double schritte = static_cast<long double>(g.count());
    for (const long double seite : {-1.0L, 1.0L}) {
        long double fern = 0;
        long double nah = 0;
        if (!funktionsWertBei(g, x + seite * d.fern, fern) || !funktionsWertBei(g, x + seite * d.nah, nah))
            continue;
        const long double abstandNah = std::fabs(nah - gx);
        if (abstandNah > std::fabs(fern - gx) / 2 &&
            !nullRegel::istNull(abstandNah, std::max({std::fabs(gx), std::fabs(nah), std::fabs(fern)}), schritte))
            return false;
    }
    return true;
}

// Whether the slope g = f' grows beyond every bound towards x from both
// sides with one sign: the graph has a vertical tangent at x.
bool senkrechteTangente(TDiffTermTree& g, long double x, const TProben& d)
{
    int vorzeichen = 0;
    for (const long double seite : {-1.0L, 1.0L}) {
        long double fern = 0;
        long double nah = 0;
        if (!funktionsWertBei(g, x + seite * d.fern, fern) || !funktionsWertBei(g, x + seite * d.nah, nah) ||
            fern == 0 || (fern < 0) != (nah < 0))
            return false;
        const int s = nah > 0 ? 1 : -1;
        if ((vorzeichen != 0 && s != vorzeichen) || !(std::fabs(nah) > 2 * std::fabs(fern)))
            return false;
        vorzeichen = s;
    }
    return true;
}

// A call of sqrt3, sqrt, abs or sign: its derivative has no value where
// the argument is 0.
bool istWurzelOderBetrag(const TBinTreeNode* n)
{
    for (const char* name : {"sqrt3", "sqrt", "abs", "sign"})
        if (TTermTree::tokenIst(n->left, name))
            return true;
    return false;
}

// The zeros of a term are looked for within 0,01 around each result of the
// Newton search (the search keeps one result within that distance).
constexpr long double newtonAbstand = 0.01L;
// The program's numbers are 0 or at least 10^(-300) in amount: the
// bisections stop there (no number of the program lies between), which ends
// an iteration and decides nothing.
constexpr long double kleinsterBetrag = 1e-300L;

// A result c of the Newton search on g stands for the place x: the same
// within their rounding, or c an approximation of x by fuehrtZu.
bool newtonNahe(TDiffTermTree& g, long double c, long double x, bool nullBeiX)
{
    return gleicheStelle(c, x) || fuehrtZu(g, c, x, nullBeiX);
}

// The last position where u is 0 on the way from n (u(n) not 0) to z
// (u(z) = 0), to neighbouring numbers by bisection, or to 10^(-300) apart
// (below that no number of the program tells them apart).
long double randDerNull(TDiffTermTree& u, long double n, long double z)
{
    for (int schritt = 0; schritt < 1100 && std::fabs(z - n) >= kleinsterBetrag; ++schritt) {
        const long double m = n + (z - n) / 2;
        long double um = 0;
        if (m == n || m == z || !funktionsWertBei(u, m, um))
            break;
        (um == 0 ? z : n) = m;
    }
    return z;
}

// The zeros of u near x0 in [li; re] where u changes its sign or is 0. u is
// taken at x0 and at the distances r, r/2, r/4, ... from it on either side,
// down to the neighbours of x0 (or to 10^(-300) around 0, more sparsely),
// so that zeros close to x0 are told apart at their own scale. Between two neighbouring
// positions of opposite sign, bisection closes in on two neighbouring
// numbers, and the one with the smaller |u| is the zero; it counts only
// where |u| there is a tiny part of |u| at the ends of the stretch (beside
// a jump or a pole it stays as large). The evaluation gives exactly 0 on a
// short stretch around a zero where the terms of a sum cancel within their
// rounding: the zero is the middle of that stretch.
std::vector<long double> vorzeichenwechselNahe(TDiffTermTree& u, long double x0, long double r, long double li,
                                               long double re)
{
    std::vector<long double> stellen{x0};
    // (below 2^(-64) * r, which only a zero at 0 reaches, in steps of 2^16)
    for (long double d = r; d >= kleinsterBetrag; d /= d > r * 0x1p-64L ? 2 : 65536) {
        const long double l = x0 - d;
        const long double rr = x0 + d;
        if (l == x0 && rr == x0)
            break;
        if (l != x0 && l >= li)
            stellen.push_back(l);
        if (rr != x0 && rr <= re)
            stellen.push_back(rr);
    }
    std::sort(stellen.begin(), stellen.end());
    stellen.erase(std::unique(stellen.begin(), stellen.end()), stellen.end());
    std::vector<std::optional<long double>> werte;
    for (const long double s : stellen) {
        long double y = 0;
        werte.push_back(funktionsWertBei(u, s, y) ? std::optional<long double>(y) : std::nullopt);
    }
    auto nichtNull = [&](std::size_t i) { return i < werte.size() && werte[i] && *werte[i] != 0; };
    std::vector<long double> null;
    for (std::size_t i = 0; i < stellen.size(); ++i) {
        if (werte[i] && *werte[i] == 0) {
            std::size_t j = i;
            while (j + 1 < stellen.size() && werte[j + 1] && *werte[j + 1] == 0)
                ++j;
            const long double lo = i > 0 && nichtNull(i - 1) ? randDerNull(u, stellen[i - 1], stellen[i]) : stellen[i];
            const long double hi = nichtNull(j + 1) ? randDerNull(u, stellen[j + 1], stellen[j]) : stellen[j];
            null.push_back(lo + (hi - lo) / 2);
            i = j;
            continue;
        }
        if (!nichtNull(i) || !nichtNull(i + 1) || (*werte[i] < 0) == (*werte[i + 1] < 0))
            continue;
        long double a = stellen[i];
        long double b = stellen[i + 1];
        long double ua = *werte[i];
        long double ub = *werte[i + 1];
        const long double ende = std::max(std::fabs(ua), std::fabs(ub));
        bool definiert = true;
        std::optional<long double> mitte;
        for (int schritt = 0; schritt < 1100 && b - a >= kleinsterBetrag; ++schritt) {
            const long double m = a + (b - a) / 2;
            if (m <= a || m >= b)
                break;
            long double um = 0;
            if (!funktionsWertBei(u, m, um)) {
                definiert = false;
                break;
            }
            if (um == 0) {
                const long double lo = randDerNull(u, a, m);
                const long double hi = randDerNull(u, b, m);
                mitte = lo + (hi - lo) / 2;
                break;
            }
            if ((um < 0) == (ua < 0)) {
                a = m;
                ua = um;
            } else {
                b = m;
                ub = um;
            }
        }
        if (mitte)
            null.push_back(*mitte);
        else if (definiert && std::min(std::fabs(ua), std::fabs(ub)) <= ende / 256)
            null.push_back(std::fabs(ua) <= std::fabs(ub) ? a : b);
    }
    return null;
}

// The sign of g just beside x on the side seite (-1 or 1), d the probes
// of probenBei: that at the near probe, where it agrees with that at the
// far one (a zero of g closer to x than that is not told apart); 0 where g
// has no value there, is 0 or the two differ.
int vorzeichenDaneben(TDiffTermTree& g, long double x, const TProben& d, long double seite)
{
    long double fern = 0;
    long double nah = 0;
    if (!funktionsWertBei(g, x + seite * d.fern, fern) || !funktionsWertBei(g, x + seite * d.nah, nah) ||
        fern == 0 || nah == 0 || (fern < 0) != (nah < 0))
        return 0;
    return nah > 0 ? 1 : -1;
}

// Whether g tells its sign at the probes beside x on both sides: where g
// is a multiplied-out term whose summands cancel there
// (1,000000001-2,000000001*x+x^2 beside 1), its values are only their
// rounding, 0 (no value where it divides by it) or of changing signs, and
// tell nothing.
bool probenDeutlich(TDiffTermTree& g, long double x, const TProben& d)
{
    for (const long double seite : {-1.0L, 1.0L}) {
        long double fern = 0;
        long double nah = 0;
        if (!funktionsWertBei(g, x + seite * d.fern, fern) || !funktionsWertBei(g, x + seite * d.nah, nah) ||
            fern == 0 || nah == 0 || (fern < 0) != (nah < 0))
            return false;
    }
    return true;
}

// The term whose values beside x decide the signs and gaps of the nr-th
// derivative g of t: g itself, or where its values at the probes are only
// its rounding and those of the derivative by the rules stand out of
// theirs, that one (kept in roh).
TDiffTermTree& probenTerm(TDiffTermTree& g, TDiffTermTree& t, int nr, long double x, const TProben& d,
                          std::unique_ptr<TDiffTermTree>& roh)
{
    if (probenDeutlich(g, x, d))
        return g;
    roh = roheAbleitung(t, nr);
    if (roh != nullptr && probenDeutlich(*roh, x, d))
        return *roh;
    return g;
}

// A zero of g between a and b, where g has the values ga and gb of opposite
// signs and is continuous: bisection to neighbouring numbers; nullopt where
// g is undefined on the way or stays large there (a jump, not a zero).
std::optional<long double> nullstelleZwischen(TDiffTermTree& g, long double a, long double b, long double ga,
                                              long double gb)
{
    return vorzeichenWechselStelle(g, a, b, ga, gb, 1100, kleinsterBetrag);
}

// The terms whose zeros may leave a derivative of the term in baum without
// a value: denominators, the arguments of sqrt3, sqrt, abs and sign and the
// bases of powers with other than natural exponents.
template <class Baum, class Merken>
void innereTerme(const Baum& baum, const TBinTreeNode* b, Merken&& merken)
{
    if (b == nullptr)
        return;
    const TKindOfToken k = baum.kind(b);
    if (k == TKindOfToken::geteilt) {
        merken(b->right);
    } else if (k == TKindOfToken::klammerauf && istWurzelOderBetrag(b)) {
        merken(b->right);
    } else if (k == TKindOfToken::hoch) {
        long double n = 0;
        if (!baum.istZahl(b->right, n) || n < 0 || n != std::floor(n))
            merken(b->left);
    }
    innereTerme(baum, b->left, merken);
    innereTerme(baum, b->right, merken);
}

// The real zeros, each rounded once, of the polynomials among those terms
// of the typed text, from their exact coefficients; ascending, each once.
// The work is bounded (a quarter of a second for each call, about): the
// bound stops the search, it never makes a position a zero.
std::vector<long double> getippteInnereNullstellen(const std::string& text, const std::string& variable)
{
    std::vector<long double> null;
    if (text.empty())
        return null;
    std::unordered_map<const TBinTreeNode*, std::string> getippt;
    TTermTree baum(text);
    if (!mitGetipptenZahlenBauen(baum, getippt) || baum.root == nullptr)
        return null;
    TAufwand aufwand;
    aufwand.rest /= 8;
    innereTerme(baum, baum.root, [&](const TBinTreeNode* b) {
        if (b == nullptr || baum.varCount(b) == 0 || aufwand.erschoepft)
            return;
        std::string v = variable;
        const std::optional<TPolynomProdukt> p = polynomProduktAusBaum(baum, b, getippt, v);
        if (!p || gradQ(*p) < 1)
            return;
        for (const TReelleWurzel& w : reelleWurzeln(*p, &aufwand))
            if (std::isfinite(w.gerundet))
                null.push_back(w.gerundet);
    });
    std::sort(null.begin(), null.end());
    null.erase(std::unique(null.begin(), null.end()), null.end());
    return null;
}

// Whether x, where t has the value fx, is a zero of a term inside t to
// the last digit: t is 0 there or changes its sign within some units of the
// last place of x (the value at x itself is that of the term's rounding,
// sqrt3(10^(-27)) = 10^(-9)).
bool nullDurchgangBei(TDiffTermTree& t, long double x, long double fx)
{
    if (fx == 0)
        return true;
    const long double d = std::max(std::fabs(x) * 0x1p-59L, kleinsterBetrag);
    long double links = 0;
    long double rechts = 0;
    return funktionsWertBei(t, x - d, links) && funktionsWertBei(t, x + d, rechts) &&
           ((links <= 0 && rechts >= 0) || (links >= 0 && rechts <= 0));
}

std::string stelleText(long double x)
{
    return "an der Stelle x = " + floatToDezimalStr(x);
}

// The sign of a limit that exists (0 for the exact 0).
int grenzwertVorzeichen(const grenzwertReihe::TReihenGrenzwert& g)
{
    if (g.rational)
        return sgn(g.bruch);
    return g.wert > 0 ? 1 : g.wert < 0 ? -1 : 0;
}

// Beside a removable gap the function is a quotient of two terms that both
// tend to 0, and its 80-bit values and those of its derivatives are made of
// their cancelling roundings: a zero of f^(nr) found there on those values
// (x/ln(x+1) at 10^(-6) beside 0) need not be one. Such a candidate x is
// decided on the term: where the gap nearest to x is removable and no end
// of the interval lies nearer, the expansion at the gap's exact place
// gives the limit L of f^(nr) there, and where it is not 0 and the exact value of
// f^(nr) at x has L's sign and at least half its amount, f^(nr) is not 0 at
// x, and x is no candidate. The line saying so, or nullopt where x stays.
std::optional<std::string> kandidatAnHebbarerLuecke(TDiffMethoden& m, int nr, TTermTree& ableitung, long double x,
                                                    const std::optional<std::pair<long double, long double>>& intervall)
{
    // the nearest gap (other candidates may lie between: artefacts come in
    // groups beside a gap)
    std::optional<long double> naechste;
    for (int i = 0; i < m.listeVonLuecken.count(); ++i) {
        const TBase* e = m.listeVonLuecken.getElemN(i);
        const auto* l = dynamic_cast<const TLuecke*>(e);
        const long double s = l != nullptr ? l->wert : static_cast<const TTPunkt*>(e)->punkt.v.x;
        if (!gleicheStelle(s, x) && (!naechste || std::fabs(s - x) < std::fabs(*naechste - x)))
            naechste = s;
    }
    if (!naechste)
        return std::nullopt;
    // and no end of the interval nearer
    if (intervall)
        for (const long double s : {intervall->first, intervall->second})
            if (std::fabs(s - x) <= std::fabs(*naechste - x))
                return std::nullopt;
    const std::string term = !m.getippteFunktion().empty()
                                 ? m.getippteFunktion()
                                 : m.funktionsTermtree->gettermstring(TZahlDarstellung::alsDezimalZahl);
    const std::string text = ableitung.gettermstring(TZahlDarstellung::alsDezimalZahl);
    // The limit of f^(nr) at the gap, once for all candidates beside it
    // (artefacts come in groups): its sign (0 where it is none or
    // undecided), its value and its text.
    struct TGrenze {
        int vorzeichen = 0;
        long double wert = 0;
        std::string text;
    };
    thread_local std::map<std::tuple<std::string, std::string, long double>, TGrenze> gemerkt;
    const auto schluessel = std::make_tuple(term, text, *naechste);
    auto eintrag = gemerkt.find(schluessel);
    if (eintrag == gemerkt.end()) {
        TGrenze g;
        const std::optional<lueckenArt::TUrteil> u = lueckenArt::entscheiden(term, *naechste);
        if (u && u->art == TLueckenArt::hebbar) {
            using grenzwertReihe::TZiel;
            const grenzwertReihe::TReihenGrenzwert l = grenzwertReihe::bestimmen(text, TZiel::links, u->stelle.text);
            const grenzwertReihe::TReihenGrenzwert r = grenzwertReihe::bestimmen(text, TZiel::rechts, u->stelle.text);
            if (l.art == TGrenzWertArt::gExistiert && r.art == TGrenzWertArt::gExistiert &&
                grenzwertVorzeichen(r) == grenzwertVorzeichen(l))
                g = {grenzwertVorzeichen(l), l.wert, l.text(TZahlDarstellung::alsBruch)};
        }
        if (gemerkt.size() > 64)
            gemerkt.clear();
        eintrag = gemerkt.emplace(schluessel, g).first;
    }
    const TGrenze& l = eintrag->second;
    const int vorzeichen = l.vorzeichen;
    if (vorzeichen == 0)
        return std::nullopt;
    // f^(nr) at x exactly: x is the fraction its 80 bits hold
    const grenzwertReihe::TFunktionsWert w = grenzwertReihe::wertAnDerStelle(text, "(" + binaerwert(x).get_str() + ")");
    if (!w.entschieden || !w.definiert)
        return std::nullopt;
    const int vorzeichenBeiX = w.rational ? sgn(w.bruch) : w.wert > 0 ? 1 : w.wert < 0 ? -1 : 0;
    if (vorzeichenBeiX != vorzeichen || std::fabs(w.wert) < std::fabs(l.wert) / 2)
        return std::nullopt;
    const std::string name = nr == 1 ? "f'" : "f''";
    return "Die Stelle x = " + floatToDezimalStr(x) + " liegt neben der hebbaren Definitionslücke " +
           floatToDezimalStr(*naechste) + ", wo die gerundeten Werte der Funktion durch Auslöschung ungenau sind. " +
           name + " strebt dort gegen " + l.text + " und ist an der Stelle x exakt " +
           "gerechnet " + floatToDezimalStr(w.wert) + ", also nicht 0: Dort liegt kein " +
           (nr == 1 ? "Extrempunkt" : "Wendepunkt") + " vor.";
}

}  // namespace

std::unique_ptr<TDiffTermTree> wiederholtAbgeleitet(const TDiffTermTree& t, int nr,
                                                    const std::function<TBinTreeNode*(TDiffTermTree&)>& schritt)
{
    std::unique_ptr<TDiffTermTree> a(t.copy());
    for (int i = 0; i < nr; ++i) {
        if (a->root == nullptr)
            return nullptr;
        TBinTreeNode* neu = schritt(*a);
        if (neu == nullptr)
            return nullptr;
        delete a->root;
        a->root = neu;
    }
    a->resetError();
    return a->root != nullptr ? std::move(a) : nullptr;
}

std::unique_ptr<TDiffTermTree> roheAbleitung(const TDiffTermTree& t, int nr)
{
    return wiederholtAbgeleitet(t, nr, [](TDiffTermTree& a) { return a.ableitenKnoten(a.root); });
}

bool gleicheStelle(long double a, long double b)
{
    return nullRegel::istNull(a - b, std::max(std::fabs(a), std::fabs(b)), 2);
}

bool gleicherLoeserWert(long double a, long double b)
{
    // (15 digits: the solver's results are known to 10^(-14) of their size;
    // this says only how far its digits reach, no size of the data)
    return gleicheStelle(a, b) || std::fabs(a - b) <= 1e-14L * std::max(std::fabs(a), std::fabs(b));
}

long double TDiffMethoden::newtonStelleVerfeinern(TDiffTermTree& g, long double x0, long double li, long double re)
{
    long double beste = x0;
    for (const long double z : vorzeichenwechselNahe(g, x0, newtonAbstand, li, re))
        if (newtonNahe(g, x0, z, true) && (beste == x0 || std::fabs(z - x0) < std::fabs(beste - x0)))
            beste = z;
    return beste;
}

std::vector<long double> TDiffMethoden::nullstellenMitNewtonGenau(TDiffTermTree& u, long double li, long double re)
{
    std::unique_ptr<TDiffTermTree> ableitung(u.copy());
    ableitung->loesungsVariableInit();
    if (ableitung->loesungsVariable != '\0')
        ableitung->funktionsVariable = std::string(1, ableitung->loesungsVariable);
    ableitung->derive(zahlDarstellung);
    if (!ableitung->noError() || ableitung->root == nullptr)
        return {};
    bool gemeldet = false;
    bool fehler = false;
    bool abgebrochen = false;
    std::unique_ptr<TSortListe> gefunden =
        nullPunkteMitNewton(u, *ableitung, li, re, false, gemeldet, fehler, abgebrochen);
    std::vector<long double> null;
    for (int i = 0; gefunden != nullptr && i < gefunden->count(); ++i) {
        const long double x0 = static_cast<const TTPunkt*>(gefunden->getElemN(i))->punkt.v.x;
        std::vector<long double> hier = vorzeichenwechselNahe(u, x0, newtonAbstand, li, re);
        if (hier.empty()) {
            // A zero of even multiplicity, (x-1)^2 at 1: u keeps its sign,
            // u' changes it there. It counts where |u| is no larger than
            // the rounding of u there, the spread of its values within 64
            // units of the last place (u grows with the square of the
            // distance, far less): (x-1)^2+10^(-30) has none.
            long double besteStelle = 0;
            long double besterWert = 0;
            bool da = false;
            for (const long double z : vorzeichenwechselNahe(*ableitung, x0, newtonAbstand, li, re)) {
                long double y = 0;
                if (!funktionsWertBei(u, z, y) || (da && std::fabs(y) >= besterWert) ||
                    std::fabs(y) > rundungBei(u, z, y))
                    continue;
                besteStelle = z;
                besterWert = std::fabs(y);
                da = true;
            }
            if (da)
                hier.push_back(besteStelle);
        }
        for (const long double z : hier)
            if (std::none_of(null.begin(), null.end(), [z](long double w) { return gleicheStelle(w, z); }))
                null.push_back(z);
    }
    std::sort(null.begin(), null.end());
    return null;
}

void TDiffMethoden::stellenOhneAbleitungErgaenzen(int nr, TDiffTermTree& t, TDiffTermTree& g,
                                                   TSortListe& kandidaten,
                                                   std::optional<std::pair<long double, long double>> intervall)
{
    auto& notiert = stellenOhneAbleitung[static_cast<std::size_t>(nr)];
    notiert.clear();
    if (g.root == nullptr)
        return;
    // The terms whose zeros may leave g without a value, each once, with
    // their nodes in g (for the numbers' values beyond the printed digits).
    std::vector<std::string> texte;
    std::vector<const TBinTreeNode*> knoten;
    auto merken = [&](const TBinTreeNode* b) {
        if (b == nullptr || g.varCount(b) == 0)
            return;
        std::string s = g.gettermstring(b, TZahlDarstellung::alsDezimalZahl);
        if (std::find(texte.begin(), texte.end(), s) == texte.end()) {
            texte.push_back(std::move(s));
            knoten.push_back(b);
        }
    };
    innereTerme(g, g.root, merken);
    if (texte.empty())
        return;

    // A candidate of the Newton search at one of these positions is that
    // position, found to fewer digits, and so is one of the solver within
    // its 15 digits (0,0000333333333333333/0,666666666666667 for the cusp
    // 0,00005 of sqrt3((x-0,00005)^2)); in the numeric sketch one that
    // leads to it (newtonNahe): it is no neighbour of its own, and gives way
    // where the position is kept.
    auto verdraengt = [&](long double c, long double x) {
        return c != x && (intervall.has_value() ? newtonNahe(g, c, x, false) : gleicherLoeserWert(c, x));
    };

    // The positions where f is defined and continuous, not yet candidates.
    std::vector<long double> neu;
    auto aufnehmen = [&](long double x) {
        bool schonDa = std::any_of(neu.begin(), neu.end(), [x](long double s2) { return gleicheStelle(s2, x); });
        for (int j = 0; j < kandidaten.count() && !schonDa; ++j) {
            const long double c = static_cast<const TTPunkt*>(kandidaten.getElemN(j))->punkt.v.x;
            schonDa = gleicheStelle(c, x) && !verdraengt(c, x);
        }
        long double y = 0;
        if (!schonDa && funktionsWertBei(t, x, y))
            neu.push_back(x);
    };
    // Where f is the typed function, the polynomials typed inside it give
    // their zeros exactly, rounded once: the solver sees them only in the 15
    // digits of the derivative's multiplied-out terms (one double zero for
    // the two of (x-1)*(x-1-10^(-9))). A position of the solver or of
    // Newton's method within the solver's digits of one of them is that
    // zero.
    std::vector<long double> exakt;
    if (&t == funktionsTermtree.get())
        exakt = getippteInnereNullstellen(funktionsEingabe, t.funktionsVariable);
    if (intervall.has_value())
        std::erase_if(exakt, [&](long double x) { return x < intervall->first || x > intervall->second; });
    for (const long double x : exakt)
        aufnehmen(x);
    auto exaktBekannt = [&](long double x) {
        return std::any_of(exakt.begin(), exakt.end(), [x](long double e) { return gleicherLoeserWert(e, x); });
    };
    for (std::size_t k = 0; k < texte.size(); ++k) {
        TDiffTermTree teil(texte[k], g.funktionsVariable, g.option);
        teil.build();
        if (!teil.noError() || teil.root == nullptr)
            continue;
        TTermTree::zahlWerteUebernehmen(knoten[k], teil.root);
        std::unique_ptr<TSortListe> loesungen;
        bool gemeldet = false;
        ohneNeueRegelZeilen([&] { loesungen = nullPunkte(teil, false, gemeldet); });
        std::vector<long double> orte;
        for (int i = 0; loesungen != nullptr && i < loesungen->count(); ++i) {
            const long double xl = static_cast<const TTPunkt*>(loesungen->getElemN(i))->punkt.v.x;
            if (std::isfinite(xl))
                orte.push_back(xl == 0 ? 0 : xl);
        }
        if (intervall.has_value()) {
            // Only the interval counts; the positions the solver cannot give
            // (x - cos(x) = 0) come from Newton's method.
            const auto [li, re] = *intervall;
            std::erase_if(orte, [li, re](long double x) { return x < li || x > re; });
            // Where both give a zero, the one with the smaller value stays
            // (the solver's on a tie): a trial search of the solver may stop
            // some digits before the last. A zero found by Newton's method
            // takes the nearest position of the solver that stands for it
            // (the same within the solver's digits, or leading to it by
            // fuehrtZu), each position once: two zeros close together are
            // two places, whatever the solver made of them.
            const std::size_t geloest = orte.size();
            std::vector<bool> vergeben(geloest, false);
            for (const long double z : nullstellenMitNewtonGenau(teil, li, re)) {
                if (exaktBekannt(z))
                    continue;
                std::size_t w = geloest;
                for (std::size_t i = 0; i < geloest; ++i)
                    if (!vergeben[i] && (gleicherLoeserWert(orte[i], z) || fuehrtZu(teil, orte[i], z, true)) &&
                        (w == geloest || std::fabs(orte[i] - z) < std::fabs(orte[w] - z)))
                        w = i;
                long double uz = 0;
                long double uw = 0;
                if (w == geloest) {
                    orte.push_back(z);
                    continue;
                }
                vergeben[w] = true;
                if (funktionsWertBei(teil, z, uz) &&
                    (!funktionsWertBei(teil, orte[w], uw) || std::fabs(uz) < std::fabs(uw)))
                    orte[w] = z;
            }
        }
        for (const long double x : orte)
            if (!exaktBekannt(x))
                aufnehmen(x);
    }
    if (neu.empty())
        return;

    std::vector<long double> stellen = nachbarStellen(kandidaten);
    std::erase_if(stellen, [&](long double c) {
        return std::any_of(neu.begin(), neu.end(), [&](long double x) { return verdraengt(c, x); });
    });
    stellen.insert(stellen.end(), neu.begin(), neu.end());
    std::sort(stellen.begin(), stellen.end());
    std::string liste;
    for (const long double x : neu) {
        if (!stetigBei(t, x, probenBei(stellen, x, t)))
            continue;
        const TProben d = probenBei(stellen, x, g);
        std::unique_ptr<TDiffTermTree> roh;
        TDiffTermTree& h = probenTerm(g, t, nr, x, d, roh);
        // the sign test must see g on both sides (not the edge of the
        // domain), right beside x: a zero of g that the solver or Newton's
        // method missed may lie at the halfway point to the neighbours
        // (sqrt3((x-5)^2)+sqrt3((x+3)^2): f' is 0 at 1, halfway between
        // the cusps); zwischenNullstellenErgaenzen looks for those
        if (vorzeichenDaneben(h, x, d, -1) == 0 || vorzeichenDaneben(h, x, d, 1) == 0)
            continue;
        long double gx = 0;
        if (stetigBei(h, x, d) && funktionsWertBei(h, x, gx)) {
            // g is continuous at x: a zero the solver missed is an
            // ordinary candidate, any other value none at all (x is a zero
            // of a term inside g, known to its rounding)
            if (!ableitungNullBei(h, x, gx, stellenUnschaerfe(stellen, x, nullptr, nullptr)))
                continue;
        } else {
            notiert.push_back(x);
            liste += (liste.empty() ? "" : " ; ") + zahlToStr(zahlDarstellung, x);
        }
        for (int j = kandidaten.count() - 1; j >= 0; --j)
            if (verdraengt(static_cast<const TTPunkt*>(kandidaten.getElemN(j))->punkt.v.x, x))
                kandidaten.deleteN(static_cast<TListe::Word>(j));
        kandidaten.insert(new TTPunkt(TVektorR2{x, 0}, TPunktArt::SchnittpunktXAchse, clBlue));
    }
    if (!liste.empty())
        regelZeile("Auch die Stellen, an denen die " + floatToDezimalStr(nr) +
                   ". Ableitung nicht definiert ist und die Funktion definiert und stetig ist, sind mögliche " +
                   (nr == 1 ? "Extremstellen: " : "Wendestellen: ") + liste);
    zwischenNullstellenErgaenzen(nr, g, kandidaten);
}

void TDiffMethoden::zwischenNullstellenErgaenzen(int nr, TDiffTermTree& g, TSortListe& kandidaten)
{
    const auto& notiert = stellenOhneAbleitung[static_cast<std::size_t>(nr)];
    if (notiert.empty())
        return;
    // g is continuous on each stretch between neighbouring positions (the
    // candidates, the gaps and those where g has no value); one that ends in
    // a position without a value of g and holds no candidate has a zero of
    // g inside where the signs of g at its two ends differ. Beyond the
    // outermost position the stretch reaches as far as all positions spread,
    // at least 1.
    std::vector<long double> gefunden;
    for (const long double x : notiert) {
        for (const long double seite : {-1.0L, 1.0L}) {
            const std::vector<long double> stellen = nachbarStellen(kandidaten);
            const auto k = std::find(stellen.begin(), stellen.end(), x);
            if (k == stellen.end())
                continue;
            const TProben d = probenBei(stellen, x, g);
            const int hier = vorzeichenDaneben(g, x, d, seite);
            if (hier == 0)
                continue;
            const long double a = x + seite * d.nah;
            long double b = 0;
            long double gb = 0;
            const bool aussen = seite < 0 ? k == stellen.begin() : k + 1 == stellen.end();
            if (aussen) {
                b = x + seite * std::max(1.0L, stellen.back() - stellen.front());
                if (!funktionsWertBei(g, b, gb) || gb == 0)
                    continue;
            } else {
                const long double n = seite < 0 ? *(k - 1) : *(k + 1);
                // a candidate of the solver there is a zero of g: nothing is
                // missing (its 15 digits may put it on either side of the
                // zero, beyond the probe beside it); the numeric sketch's
                // candidates are zeros to the last digit, and Newton's method
                // may have missed one between them and x (x^2*abs(x-10^(-9))
                // at 2/3*10^(-9))
                bool nullstelle = std::none_of(notiert.begin(), notiert.end(), [n](long double s) { return s == n; });
                bool kandidat = false;
                for (int j = 0; j < kandidaten.count() && !kandidat; ++j)
                    kandidat = static_cast<const TTPunkt*>(kandidaten.getElemN(j))->punkt.v.x == n;
                if (nullstelle && kandidat && !numerischesIntervall.has_value())
                    continue;
                const TProben dn = probenBei(stellen, n, g);
                if (vorzeichenDaneben(g, n, dn, -seite) == 0)
                    continue;
                b = n - seite * dn.nah;
                if (!funktionsWertBei(g, b, gb))
                    continue;
            }
            long double ga = 0;
            if (!funktionsWertBei(g, a, ga) || (gb < 0) == (hier < 0))
                continue;
            const std::optional<long double> z = nullstelleZwischen(g, a, b, ga, gb);
            // (a zero found again is no new one)
            if (!z || std::any_of(gefunden.begin(), gefunden.end(), [&](long double w) { return gleicheStelle(w, *z); }))
                continue;
            bool bekannt = false;
            for (int j = 0; j < kandidaten.count() && !bekannt; ++j)
                bekannt = newtonNahe(g, static_cast<const TTPunkt*>(kandidaten.getElemN(j))->punkt.v.x, *z, true);
            if (bekannt)
                continue;
            kandidaten.insert(new TTPunkt(TVektorR2{*z, 0}, TPunktArt::SchnittpunktXAchse, clBlue));
            gefunden.push_back(*z);
        }
    }
    std::sort(gefunden.begin(), gefunden.end());
    std::string liste;
    for (const long double z : gefunden)
        liste += (liste.empty() ? "" : " ; ") + zahlToStr(zahlDarstellung, z);
    if (!liste.empty())
        regelZeile("Weitere Nullstellen der " + floatToDezimalStr(nr) +
                   ". Ableitung wurden numerisch (durch Intervallhalbierung) bestimmt: " + liste);
}

void TDiffMethoden::nullstellenOhneAbleitungErgaenzen(TDiffTermTree& t, TSortListe& nullstellen)
{
    // each position once, with the lower derivative that has no value there
    std::vector<std::pair<long double, int>> orte;
    for (const int nr : {1, 2})
        for (const long double x : stellenOhneAbleitung[static_cast<std::size_t>(nr)])
            if (std::none_of(orte.begin(), orte.end(), [x](const auto& o) { return gleicheStelle(o.first, x); }))
                orte.emplace_back(x, nr);
    std::sort(orte.begin(), orte.end());
    bool ersteZeile = true;
    for (const auto& [x, nr] : orte) {
        long double fx = 0;
        if (!funktionsWertBei(t, x, fx))
            continue;
        // A gap's place where f has a value is the rounding of a place f
        // lacks: no zero lies there, nor is one moved there (f of
        // sin(x-1)^2/(x-1-10^(-17)) is -4*10^(-15) at its pole rounded, and
        // changes its sign across it).
        bool anLuecke = false;
        for (int i = 0; i < listeVonLuecken.count() && !anLuecke; ++i) {
            const TBase* e = listeVonLuecken.getElemN(i);
            const auto* l = dynamic_cast<const TLuecke*>(e);
            anLuecke = gleicheStelle(l != nullptr ? l->wert : static_cast<const TTPunkt*>(e)->punkt.v.x, x);
        }
        if (anLuecke)
            continue;
        const bool null = nullDurchgangBei(t, x, fx);
        // the zero of the Newton search nearest to x, if it is this one
        int naechste = -1;
        for (int i = 0; i < nullstellen.count(); ++i) {
            const long double c = static_cast<const TTPunkt*>(nullstellen.getElemN(i))->punkt.v.x;
            if (newtonNahe(t, c, x, null) &&
                (naechste < 0 ||
                 std::fabs(c - x) <
                     std::fabs(static_cast<const TTPunkt*>(nullstellen.getElemN(naechste))->punkt.v.x - x)))
                naechste = i;
        }
        if (naechste >= 0) {
            // The same zero: it keeps the position with the smaller value
            // of f (|x - cos(x)| is 0 at x without a change of sign).
            auto* p = static_cast<TTPunkt*>(nullstellen.getElemN(naechste));
            long double fc = 0;
            if (null || !funktionsWertBei(t, p->punkt.v.x, fc) || std::fabs(fx) <= std::fabs(fc))
                p->punkt.v.x = x;
            continue;
        }
        if (!null)
            continue;
        if (ersteZeile)
            regelZeile("");
        ersteZeile = false;
        regelZeile("Die Stelle x = " + floatToDezimalStr(x) + ", an der die " + std::to_string(nr) +
                   ". Ableitung nicht definiert ist, ist ebenfalls eine Nullstelle der Funktion.");
        nullstellen.insert(new TTPunkt(TVektorR2{x, 0}, TPunktArt::SchnittpunktXAchse, clBlue));
        keineNullstellenBerechnung.reset(0);
    }
}

bool TDiffMethoden::sonderfallErledigt(TSonderfall fall, TSortListe& kandidaten, int& i)
{
    if (fall == TSonderfall::gewoehnlich)
        return false;
    if (fall == TSonderfall::behalten)
        ++i;
    else
        kandidaten.deleteN(static_cast<TListe::Word>(i));
    return true;
}

TDiffMethoden::TSonderfall TDiffMethoden::sonderfallKlassifizieren(int nr, TDiffTermTree& t,
                                                                   const std::vector<long double>& stellen,
                                                                   TTPunkt& p, long double y, TSortListe* extrema)
{
    TDiffTermTree* g = nr == 1 ? ersterTermTree.get() : zweiterTermTree.get();
    if (g == nullptr || exaktesPolynom(t) != nullptr || exakterQuotient)
        return TSonderfall::gewoehnlich;
    const long double x = p.punkt.v.x;
    if (!listeVonLuecken.empty()) {
        TDiffTermTree* form = getippteForm(nr);
        if (const std::optional<std::string> grund =
                kandidatAnHebbarerLuecke(*this, nr, form != nullptr ? *form : *g, x, numerischesIntervall)) {
            regelZeile(*grund);
            return TSonderfall::verworfen;
        }
    }
    const std::string an = stelleText(x);
    if (!stetigBei(t, x, probenBei(stellen, x, t))) {
        regelZeile("Die Funktion ist " + an + " nicht stetig (Sprungstelle), also liegt dort kein " +
                   (nr == 1 ? "Extrempunkt" : "Wendepunkt") + " vor.");
        return TSonderfall::verworfen;
    }
    const auto& notiert = stellenOhneAbleitung[static_cast<std::size_t>(nr)];
    if (std::none_of(notiert.begin(), notiert.end(), [x](long double s) { return gleicheStelle(s, x); }))
        return TSonderfall::gewoehnlich;

    const std::string name = nr == 1 ? "f'" : "f''";
    // Where g's values beside x are only its rounding, the derivative by
    // the rules decides, from the probes beside x on both sides.
    std::unique_ptr<TDiffTermTree> roh;
    TDiffTermTree& h = probenTerm(*g, t, nr, x, probenBei(stellen, x, *g), roh);
    long double gx = 0;
    const std::string kopf = name + " ist " + an + (funktionsWertBei(h, x, gx) ? " nicht stetig; " : " nicht definiert; ") + name;
    int vzw = 0;
    if (&h == g) {
        vzw = vorzeichenwechsel(stellen, x, *g);
    } else {
        const TProben dh = probenBei(stellen, x, h);
        const int links = vorzeichenDaneben(h, x, dh, -1);
        const int rechts = vorzeichenDaneben(h, x, dh, 1);
        vzw = links == 0 || rechts == 0 ? 4 : links > 0 ? (rechts > 0 ? 2 : 0) : (rechts > 0 ? 1 : 3);
    }
    (nr == 1 ? vzwErsteBenutzt : vzwZweiteBenutzt) = true;
    if (vzw != 0 && vzw != 1) {
        regelZeile(kopf + " wechselt dort nicht das Vorzeichen, also liegt dort kein " +
                   (nr == 1 ? "Extrempunkt" : "Wendepunkt") + " vor.");
        return TSonderfall::verworfen;
    }
    const std::string wechsel = vzw == 0 ? " wechselt dort das Vorzeichen von plus nach minus"
                                         : " wechselt dort das Vorzeichen von minus nach plus";
    // (a zero of a term inside f is a zero of f: its value at the rounded
    // place is only that rounding, sqrt3 of it)
    p.punkt.v.y = nullDurchgangBei(t, x, y) ? 0 : y;
    if (nr == 1) {
        p.punkt.art = vzw == 0 ? TPunktArt::Hochpunkt : TPunktArt::Tiefpunkt;
        p.punkt.farbe = clRed;
        regelZeile(kopf + wechsel +
                   (vzw == 0 ? " (Übergang des Funktionsgraphen vom Steigen zum Fallen), also liegt ein Hochpunkt vor."
                             : " (Übergang des Funktionsgraphen vom Fallen zum Steigen), also liegt ein Tiefpunkt vor."));
        return TSonderfall::behalten;
    }
    // An inflection point needs a tangent: f' continuous at x, or growing
    // beyond every bound with one sign (a vertical tangent); at a corner
    // there is none.
    const std::string uebergang = vzw == 0 ? "einem Übergang von einer Links- in eine Rechtskurve"
                                           : "einem Übergang von einer Rechts- in eine Linkskurve";
    std::unique_ptr<TDiffTermTree> roh1;
    TDiffTermTree& f1 = probenTerm(*ersterTermTree, t, 1, x, probenBei(stellen, x, *ersterTermTree), roh1);
    long double f1x = 0;
    const TProben d = probenBei(stellen, x, f1);
    if (stetigBei(f1, x, d) && funktionsWertBei(f1, x, f1x)) {
        // (x is a zero of a term inside f'', known to its rounding)
        if (ableitungNullBei(f1, x, f1x, stellenUnschaerfe(stellen, x, nullptr, nullptr))) {
            regelZeile(kopf + wechsel + " und f' ist dort 0, also liegt ein Sattelpunkt mit " + uebergang + " vor.");
            auto neu = std::make_unique<TTPunkt>(TVektorR2{x, y}, vzw == 0 ? TPunktArt::SattelpunktLR
                                                                             : TPunktArt::SattelpunktRL,
                                                 clGreen);
            if (extrema != nullptr && extrema->findElem(neu.get()) == nullptr)
                extrema->insert(neu.release());
            return TSonderfall::verworfen;
        }
        regelZeile(kopf + wechsel + ", also liegt ein Wendepunkt mit " + uebergang + " vor.");
    } else if (senkrechteTangente(f1, x, d)) {
        senkrechteTangenten.push_back(x);
        regelZeile(kopf + wechsel + ", also liegt ein Wendepunkt mit " + uebergang + " vor.");
        regelZeile("Der Graph hat dort eine senkrechte Tangente (f' ist dort nicht definiert und wächst dem Betrag "
                   "nach über alle Grenzen).");
    } else {
        regelZeile(kopf + wechsel + ", aber der Graph hat dort keine Tangente (Knick), also liegt dort kein "
                                    "Wendepunkt vor.");
        return TSonderfall::verworfen;
    }
    p.punkt.art = vzw == 0 ? TPunktArt::WendepunktLR : TPunktArt::WendepunktRL;
    p.punkt.farbe = clGreen;
    return TSonderfall::behalten;
}
