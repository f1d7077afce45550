// Taylor polynomials by repeated derivation, and linear differential
// equations: f'+a(x)*f=b(x) by an integrating factor, f''+a*f'+b*f=0 by the
// characteristic equation, each with its constants fixed by initial
// conditions when they are given.

#include "plotter/bestimmen/bestimmenRechnung.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "platform/numbertext.h"
#include "symbolic/Inttermclss.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

using R = TBestimmenRechnung;

namespace {

constexpr auto dezimal = TZahlDarstellung::alsDezimalZahl;

std::string text(const TTermTree& t)
{
    return t.gettermstring(dezimal);
}

// A built and simplified tree (all switches but ausmultiplizieren off);
// nullptr with the error text in fehler when the text does not parse.
std::unique_ptr<TIntTermTree> dglBaum(const std::string& s, int tiefe, std::string* fehler = nullptr)
{
    TOption o;
    o.ausmultiplizieren = true;
    auto t = std::make_unique<TIntTermTree>(s, "x", o, tiefe);
    t->build();
    if (t->noError())
        t->simplify();
    if (!t->noError()) {
        if (fehler != nullptr)
            *fehler = t->getErrorText();
        return nullptr;
    }
    return t;
}

// The antiderivative of s as the integration page forms it, with the
// page's simplifier switches: without quotientInProduktVerwandeln the
// quotient a substitution forms is not cancelled (x/(2*x) stays), and
// x*e^(x^2) would find no antiderivative. nullptr when there is none.
std::unique_ptr<TIntTermTree> aufgeleitet(const std::string& s, int tiefe)
{
    auto t = std::make_unique<TIntTermTree>(s, "x");
    t->aktMaxAnzPartiell = tiefe;
    t->build();
    std::string umgeformt;
    if (t->noError())
        t->integrate(false, true, dezimal, umgeformt);
    if (!t->noError())
        return nullptr;
    return t;
}

// The value of the term t with the letters of werte replaced by numbers;
// false where it is not defined.
bool wertMit(const TIntTermTree& t, std::initializer_list<std::pair<const char*, long double>> werte,
             long double& wert)
{
    std::unique_ptr<TIntTermTree> k(t.copy());
    for (const auto& [name, w] : werte)
        k->ersetzen(name, "(" + termZahlText(w) + ")");
    if (!k->noError())
        return false;
    k->resetError();
    wert = k->treeValue();
    return k->noError() && std::isfinite(wert);
}

// Whether the terms a and b (in x and the constants k and l) have the same
// values, compared relative to their size, and are defined at the same
// places among a few probes. The room of 10^-12 is relative only: values of
// 10^-15 that a simplification changed by their own size differ, at every
// scale of the data.
bool gleicheWerte(const TIntTermTree& a, const TIntTermTree& b)
{
    int verglichen = 0;
    for (const long double x : {-1.3L, 0.4L, 2.1L})
        for (const long double k : {-2.5L, 0.0L, 1.7L}) {
            const long double l = 0.3L - 0.7L * k;
            long double va = 0, vb = 0;
            const bool da = wertMit(a, {{"x", x}, {"k", k}, {"l", l}}, va);
            const bool db = wertMit(b, {{"x", x}, {"k", k}, {"l", l}}, vb);
            if (da != db)
                return false;
            if (!da)
                continue;
            if (std::fabs(va - vb) > 1e-12L * std::max(std::fabs(va), std::fabs(vb)))
                return false;
            ++verglichen;
        }
    return verglichen > 0;
}

// The text s simplified once more with quotients read as products, which
// lets 0,5*x^2 and x^2/2 meet (e^(0,5*x^2-x^2/2) becomes 1); kept only when
// it is shorter and has the same values as s.
std::string nachvereinfacht(const std::string& s)
{
    TOption o;
    o.ausmultiplizieren = true;
    o.quotientInProduktVerwandeln = true;
    TIntTermTree t(s, "x", o, 3);
    t.build();
    if (t.noError())
        t.simplify();
    if (!t.noError())
        return s;
    const std::string neu = text(t);
    auto alt = dglBaum(s, 3);
    auto kurz = dglBaum(neu, 3);
    if (neu.size() >= s.size() || alt == nullptr || kurz == nullptr || !gleicheWerte(*alt, *kurz))
        return s;
    return text(*kurz);
}

// The text simplified with the solvers' switches and then once more.
std::string vereinfacht(const std::string& s)
{
    auto t = dglBaum(s, 3);
    return nachvereinfacht(t != nullptr ? text(*t) : s);
}

// The tree of the solution simplified once more; unchanged where that
// does not shorten it.
void loesungVereinfachen(std::unique_ptr<TIntTermTree>& f)
{
    const std::string alt = text(*f);
    const std::string neu = nachvereinfacht(alt);
    if (neu == alt)
        return;
    if (auto t = dglBaum(neu, f->aktMaxAnzPartiell))
        f = std::move(t);
}

// t with x replaced by the number, simplified.
std::unique_ptr<TIntTermTree> anDerStelle(const TIntTermTree& t, long double x)
{
    std::unique_ptr<TIntTermTree> k(t.copy());
    k->ersetzen("x", "(" + termZahlText(x) + ")");
    if (k->noError())
        k->simplify();
    return k;
}

// The tree with its letters replaced by the numbers, simplified.
void einsetzen(std::unique_ptr<TIntTermTree>& t, std::initializer_list<std::pair<const char*, long double>> werte)
{
    std::string s = text(*t);
    auto neu = dglBaum(s, t->aktMaxAnzPartiell);
    if (neu == nullptr)
        return;
    for (const auto& [name, w] : werte)
        neu->ersetzen(name, "(" + termZahlText(w) + ")");
    neu->simplify();
    if (neu->noError())
        t = std::move(neu);
    loesungVereinfachen(t);
}

const char* const keineLoesung = "Die Anfangsbedingung führt zu keiner Lösung";

// The condition f(x0)=y0 fixes k. The equation is linear in k: its value at
// k = 0 and k = 1 gives the solution; a condition that no k meets (the
// factor of k vanishes at x0, or f is not defined there) is refused and the
// general solution stays.
bool anfangswertEinsetzen(std::unique_ptr<TIntTermTree>& f, TVektorR2 bedingung, std::vector<std::string>& regeln)
{
    auto e = anDerStelle(*f, bedingung.x);
    const std::string gleichung = text(*e) + "=" + floatToDezimalStr(bedingung.y);
    if (!regeln.empty())
        regeln.back() += " bzw. " + gleichung;
    long double v0 = 0, v1 = 0;
    if (!e->noError() || !wertMit(*e, {{"k", 0}}, v0) || !wertMit(*e, {{"k", 1}}, v1) || v1 == v0) {
        regeln.push_back(keineLoesung);
        meldung(keineLoesung);
        return false;
    }
    const long double k = (bedingung.y - v0) / (v1 - v0);
    regeln.push_back("Diese Gleichung wird nach k aufgelöst: k=" + floatToDezimalStr(k));
    regeln.push_back("Dieser Wert wird in " + text(*f) + " eingesetzt");
    einsetzen(f, {{"k", k}});
    regeln.push_back("Ergebnis: f(x)=" + text(*f));
    return true;
}

// f(x0)=y0 and f'(x1)=y1 fix k and l: a linear system of two equations.
bool anfangswerteEinsetzen(std::unique_ptr<TIntTermTree>& f, std::unique_ptr<TIntTermTree>& fs, TVektorR2 bf,
                           TVektorR2 bfs, std::vector<std::string>& regeln)
{
    auto e1 = anDerStelle(*f, bf.x);
    auto e2 = anDerStelle(*fs, bfs.x);
    regeln.push_back("Die beiden Bedingungen führen auf die Gleichungen:");
    regeln.push_back(text(*e1) + "=" + floatToDezimalStr(bf.y) + " und");
    regeln.push_back(text(*e2) + "=" + floatToDezimalStr(bfs.y));
    // e_i(k, l) = c_i + a_i*k + b_i*l
    long double c[2], a[2], b[2];
    bool ok = e1->noError() && e2->noError();
    const TIntTermTree* e[2] = {e1.get(), e2.get()};
    for (int i = 0; i < 2 && ok; ++i) {
        long double vk = 0, vl = 0;
        ok = wertMit(*e[i], {{"k", 0}, {"l", 0}}, c[i]) && wertMit(*e[i], {{"k", 1}, {"l", 0}}, vk) &&
             wertMit(*e[i], {{"k", 0}, {"l", 1}}, vl);
        a[i] = vk - c[i];
        b[i] = vl - c[i];
    }
    // The conditions are read from texts of 15 digits: two equations whose
    // determinant vanishes within that precision fix no k and l.
    const long double det = ok ? a[0] * b[1] - a[1] * b[0] : 0;
    if (!ok || std::fabs(det) <= 1e-12L * std::max(std::fabs(a[0]), std::fabs(b[0])) *
                                   std::max(std::fabs(a[1]), std::fabs(b[1]))) {
        regeln.push_back(keineLoesung);
        meldung(keineLoesung);
        return false;
    }
    const long double r0 = bf.y - c[0], r1 = bfs.y - c[1];
    const long double k = (r0 * b[1] - r1 * b[0]) / det;
    const long double l = (a[0] * r1 - a[1] * r0) / det;
    regeln.push_back("Dies ist ein lineares Gleichungssystem mit den beiden Variablen k und l");
    regeln.push_back("Lösung: k=" + floatToStrStellen(5, k) + " und l=" + floatToDezimalStr(l));
    einsetzen(f, {{"k", k}, {"l", l}});
    einsetzen(fs, {{"k", k}, {"l", l}});
    regeln.push_back("Man erhält f(x)=" + text(*f));
    return true;
}

std::unique_ptr<TIntTermTree> abgeleitet(const TIntTermTree& t)
{
    std::unique_ptr<TIntTermTree> d(t.copy());
    d->derive(dezimal);
    if (d->noError())
        d->simplify();
    return d;
}

// A rational derivative comes as a sum of fractions over powers of one
// denominator; brought into one fraction it stays small from step to step
// (the 15th derivative of 1/(1+x^2) has 53 nodes instead of more than 100).
// The smaller of the two forms is kept.
void kompaktHalten(std::unique_ptr<TIntTermTree>& d)
{
    if (d->root == nullptr || !d->rationalerTerm() || d->ganzRationalerTerm())
        return;
    std::unique_ptr<TIntTermTree> bruch(d->copy());
    bruch->inEinenBruchUmgewandelt(false);
    if (bruch->noError() && bruch->root != nullptr &&
        TBinTreeNode::count(bruch->root) < TBinTreeNode::count(d->root))
        d = std::move(bruch);
}

} // namespace

std::string R::taylorPolynom(TIntTermTree& t, int n, long double stelle)
{
    t.resetError();
    const long double v = t.treeValue(stelle);
    if (!t.noError() || !std::isfinite(v)) {
        t.resetError();
        meldung("Die Funktion ist an der gewählten Stützstelle nicht definiert");
        return {};
    }
    // The summands c*(x-stelle)^i by rising powers, as the polynomial is
    // shown: each number with all its digits, a summand 0 and a factor 1
    // left out, the powers of x - stelle not multiplied out (they would
    // cost the simplifier thousands of steps at degree 15).
    const std::string basis = stelle == 0  ? std::string("x")
                              : stelle > 0 ? "(x-" + termZahlText(stelle) + ")"
                                           : "(x+" + termZahlText(-stelle) + ")";
    std::string ergebnis = v == 0 ? std::string() : termZahlText(v);
    std::unique_ptr<TIntTermTree> d(t.copy());
    // i! in the number type of the coefficients: from 21! on it is beyond
    // any 64-bit integer.
    long double fakultaet = 1;
    for (int i = 1; i <= n; ++i) {
        d->derive(dezimal);
        if (!d->noError()) {
            meldung(d->getErrorText());
            return {};
        }
        d->resetError();
        kompaktHalten(d);
        long double c = d->treeValue(stelle);
        if (!d->noError() || !std::isfinite(c)) {
            const std::string fehler = d->noError() ? std::string("Die Ableitung ist an der Stützstelle nicht definiert")
                                                    : d->getErrorText();
            meldung(fehler);
            break;
        }
        fakultaet *= static_cast<long double>(i);
        if (c != 0) {
            c /= fakultaet;
            ergebnis += c < 0 ? "-" : "+";
            if (std::fabs(c) != 1)
                ergebnis += termZahlText(std::fabs(c)) + "*";
            ergebnis += basis;
            if (i > 1)
                ergebnis += "^" + std::to_string(i);
        }
        // A derivative that is the number 0 has only zero derivatives
        // after it: no further summand can follow.
        if (long double z = 0; d->istZahl(d->root, z) && z == 0)
            break;
        if (TBinTreeNode::count(d->root) > 100) {
            if (i < n)
                meldung("Die Berechnung wurde nur bis zum Grad " + std::to_string(i) + " durchgeführt, " +
                        "da der Term der " + std::to_string(i) + ". Ableitung der Funktion zu lang ist");
            break;
        }
    }
    if (ergebnis.empty())
        return "0";
    return ergebnis[0] == '+' ? ergebnis.substr(1) : ergebnis;
}

std::unique_ptr<TIntTermTree> R::dglLoesung1(const std::string& a, const std::string& b, int tiefe,
                                             const std::optional<TVektorR2>& anfangsWert, TDglTexte& texte,
                                             std::vector<std::string>& regeln)
{
    texte = {};
    auto A = aufgeleitet(a, tiefe);
    regeln.push_back("Zunächst wird die Funktion a(x) integriert");
    if (A == nullptr) {
        meldung("Die Funktion a(x) konnte nicht integriert werden");
        regeln.push_back("Keine Integration möglich");
        return nullptr;
    }
    const std::string aText = text(*A);
    regeln.push_back("A(x)=" + aText);
    auto c = dglBaum("(" + b + ")*e^(" + aText + ")", tiefe);
    regeln.push_back("Dann wird die Funktion c(x)=b(x)*e^(A(x))=" + (c != nullptr ? text(*c) : b) + " integriert");
    if (c != nullptr)
        c = aufgeleitet(text(*c), tiefe);
    if (c == nullptr) {
        meldung("Die Funktion b(x)*e^(A(x)) konnte nicht integriert werden");
        regeln.push_back("Keine Integration möglich");
        return nullptr;
    }
    const std::string C = text(*c) + "+k";
    regeln.push_back("Ergebnis: C(x)=" + C + ", wobei k eine Konstante ist");
    auto f = dglBaum("(" + C + ")*e^(-(" + aText + "))", tiefe);
    if (f == nullptr)
        return nullptr;
    loesungVereinfachen(f);
    regeln.push_back("Die Lösung für f(x) ist dann f(x)=C(x)*e^(-A(x))");
    regeln.push_back("bzw. f(x)=" + text(*f));
    for (const char* z : {"Zur Probe wird f'(x)+a(x)*f(x) gebildet.", "Das Ergebnis ist b(x) - siehe nebenstehende Ausgaben",
                          "", "Allgemeiner Nachweis:", "f(x)=C(x)*e^(-A(x))", "f'(x)=c(x)*e^(-A(x))+C(x)*(-a(x))*e^(-A(x))",
                          "f'(x)=b(x)*e^(A(x))*e^(-A(x))+C(x)*(-a(x))*e^(-A(x))", "f'(x)=b(x)+C(x)*(-a(x))*e^(-A(x))",
                          "f'(x)+a(x)*f(x)=b(x)+C(x)*(-a(x))*e^(-A(x))+a(x)*C(x)*e^(-A(x))=b(x)"})
        regeln.push_back(z);
    if (anfangsWert) {
        regeln.push_back("");
        regeln.push_back("Da eine Bedingung gegeben ist, wird die Gleichung f(" + floatToDezimalStr(anfangsWert->x) +
                         ")=" + floatToDezimalStr(anfangsWert->y) + " betrachtet");
        texte.bedingungErfuellt = anfangswertEinsetzen(f, *anfangsWert, regeln);
    }
    const std::string fStrich = text(*abgeleitet(*f));
    const std::string af = vereinfacht("(" + a + ")*(" + text(*f) + ")");
    texte.ausgaben = {fStrich, af, vereinfacht(fStrich + "+(" + af + ")")};
    return f;
}

std::unique_ptr<TIntTermTree> R::dglLoesung2(long double a, long double b,
                                             const std::optional<std::pair<TVektorR2, TVektorR2>>& anfangsWerte,
                                             TDglTexte& texte, std::vector<std::string>& regeln,
                                             const std::optional<mpq_class>& aExakt,
                                             const std::optional<mpq_class>& bExakt)
{
    texte = {};
    for (const char* z :
         {"Es wird folgender Ansatz gemacht: f(x)=e^(c*x)", "Aus f''(x)+a*f'(x)+b*f(x)=0 folgt dann:",
          "c^2*e^(c*x)+a*c*e^(c*x)+b*e^(c*x)=0", "Division durch e^(cx) ergibt: c^2+a*c+b=0",
          "Dies ist eine quadratische Gleichung mit den Lösungen", "c1=-a/2+sqrt(a^2/4-b) bzw. c2=-a/2-sqrt(a^2/4-b)",
          "Es müssen nun folgende Fälle unterschieden werden:", "1. Fall: a^2/4-b>0 (Die Gleichung hat 2 reelle Lösungen)",
          "2. Fall: a^2/4-b=0 (Die Gleichung hat eine Lösung (c1=c2))",
          "3. Fall: a^2/4-b<0 (Die Gleichung hat keine reelle Lösung)"})
        regeln.push_back(z);
    // d = a^2/4 - b and its sign: exactly from typed a and b (rounded once),
    // else zero within the rounding of a^2/4 and b.
    long double d = (a / 2) * (a / 2) - b;
    int vorzeichen = 0;
    if (aExakt && bExakt) {
        const mpq_class dExakt = *aExakt * *aExakt / 4 - *bExakt;
        vorzeichen = sgn(dExakt);
        d = gerundet(dExakt);
    } else if (!nullRegel::istNull(d, (a / 2) * (a / 2) + std::fabs(b), 4)) {
        vorzeichen = d > 0 ? 1 : -1;
    }
    const long double m = -a / 2;
    const std::string mText = termZahlText(m);
    std::string fText;
    if (vorzeichen > 0) {
        const long double c1 = m + std::sqrt(d), c2 = m - std::sqrt(d);
        fText = "k*e^(" + termZahlText(c1) + "*x)+l*e^(" + termZahlText(c2) + "*x)";
        regeln.push_back("Es liegt der erste Fall vor mit den beiden Lösungen:");
        regeln.push_back("c1=" + floatToStrStellen(5, c1) + " und c2=" + floatToStrStellen(5, c2));
        regeln.push_back("Somit lösen alle Funktionen f(x)=k*e^(c1*x)+l*e^(c2*x)die Differentialgleichung, wobei k und "
                         "l Konstante sind");
    } else if (vorzeichen == 0) {
        fText = "k*e^(" + mText + "*x)+l*x*e^(" + mText + "*x)";
        regeln.push_back("Es liegt der 2. Fall vor mit der Lösung:");
        regeln.push_back("c1=" + floatToStrStellen(5, m));
        regeln.push_back("Somit lösen alle Funktionen f(x)=k*e^(c1*x)+l*x*e^(c1*x) die Differentialgleichung, wobei "
                         "k und l Konstante sind");
    } else {
        const long double r = std::sqrt(-d);
        const std::string rText = termZahlText(r);
        fText = "e^(" + mText + "*x)*(k*cos(" + rText + "*x)+l*sin(" + rText + "*x))";
        regeln.push_back("Es liegt der 3. Fall vor");
        regeln.push_back("Alle Funktionen f(x)=e^(-a/2*x)*(k*cos(c*x)+l*sin(c*x))mit c=sqrt(b-a^2/4)=" +
                         floatToStrStellen(5, r) + " lösen die Differentialgleichung, wobei k und l Konstante sind");
    }
    auto f = dglBaum(fText, 3);
    if (f == nullptr)
        return nullptr;
    auto fs = abgeleitet(*f);
    for (const char* z :
         {"", "Allgemeiner Nachweis:", "f(x)=k*e^(c1*x)+l*e^(c2*x)", "f'(x)=c1*k*e^(c1*x)+c2*l*e^(c2*x)",
          "f''(x)=c1^2*k*e^(c1*x)+c2^2*l*e^(c2*x)", "f''(x)+a*f'(x)+b*f(x)=",
          "(c1^2*k+a*c1*k+b*k)*e^(c1*x)+(c2^2*l+a*c2*l+b*l)*e^(c2*x)",
          "Es wird zunächst die 1. Klammer betrachtet mit c1=-a/2+sqrt(a^2/4-b):",
          "c1^2*k+a*c1*k+b*k=(-a/2+sqrt(a^2/4-b))^2*k+a*(-a/2+sqrt(a^2/4-b))*k+b*k",
          "=(a^2/4-a*sqrt(a^2/4-b)+a^2/4-b)*k+(-a^2/2+a*sqrt(a^2/4-b))*k+b*k=0",
          "Analog hat auch die 2. Klammer mit c2=-a/2-sqrt(a^2/4-b) den Wert 0",
          "Vorstehende Rechnung gilt auch, wenn c1=c2", "Die Differentialgleichung ist somit für die ersten beiden Fälle erfüllt",
          "Untersuchung des 3. Falles:",
          "Da die allgemeine Berechnung sehr aufwendig ist, sei auf die nebenstehenden Rechnungen für den jeweiligen "
          "konkreten Fall verwiesen"})
        regeln.push_back(z);
    if (anfangsWerte) {
        const auto& [bf, bfs] = *anfangsWerte;
        regeln.push_back("");
        regeln.push_back("Da eine Bedingung gegeben ist, werden die Gleichungen f(" + floatToDezimalStr(bf.x) + ")=" +
                         floatToDezimalStr(bf.y) + " und");
        regeln.push_back("f'(" + floatToDezimalStr(bfs.x) + ")=" + floatToDezimalStr(bfs.y) + " betrachtet");
        texte.bedingungErfuellt = anfangswerteEinsetzen(f, fs, bf, bfs, regeln);
    }
    const std::string fStrich = text(*fs);
    const std::string fZweiStrich = text(*abgeleitet(*fs));
    const std::string plus = vereinfacht(fZweiStrich + "+(" + termZahlText(a) + ")*(" + fStrich + ")");
    texte.ausgaben = {fStrich, fZweiStrich, plus, vereinfacht(plus + "+(" + termZahlText(b) + ")*(" + text(*f) + ")")};
    return f;
}
