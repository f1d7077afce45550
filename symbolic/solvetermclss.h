#pragma once

// The solving level of the term tree: solves the equation held in the tree
// and writes a worked solution in German.
//
// solve brings the equation to the form T = 0, simplifies and prepares it,
// splits products, quotients and powers into factors, sorts each factor
// into a term kind (TTermArt) and hands it to the solver of that kind, counts
// the multiplicities of the solutions and checks every solution by
// substitution into the equation as it was entered. Results are read from
// the public fields: loesungsListe, ordnungsliste, sonderFall, the error
// (noError, getErrorText) and the step lines in solveRegelliste.
//
// Node model and ownership: those of core/termclss.h and
// core/simptermclss.h. Routines that may replace an equation or a side take
// the node variable that holds it. The tree owns its six lists, the two
// result parts and the copy of the equation made while solve runs.
//
// Errors: solveTermTreeError is this level's error in the chain of the term
// trees. solve starts from a clear error state (a failed build excepted),
// so the same tree can be solved again after an error.

#include "core/listClss.h"
#include "core/simptermclss.h"

#include <gmpxx.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

class TImage;

// The coefficients of a polynomial: entry i belongs to x^i.
using koeffArray = std::vector<long double>;

// One solution value with its multiplicity. compare uses the argument's
// tolerance prec. Never streamed.
class TLoesungMitOrdnung : public TBase {
public:
    TLoesungMitOrdnung(long double w, std::int64_t ord) : wert(w), ordnung(ord) {}
    TLoesungMitOrdnung(long double w, long double precision, std::int64_t ord)
        : wert(w), ordnung(ord), prec(precision)
    {
    }

    const char* className() const override { return "TLoesungMitOrdnung"; }
    TLoesungMitOrdnung* copy() const override;
    // 2 for an object of another class; 0 when the values agree within
    // tb's prec; otherwise 1 (greater) or -1 (less).
    using TBase::compare;
    int compare(const TBase* tb) const override;

    long double wert = 0;
    std::int64_t ordnung = 0;

private:
    long double prec = 0;
};

// A special case found while solving.
enum class TSonderfall {
    keinSonderfall,
    nichtzugelassen,
    existiertNicht,
    allgemeingueltig,
    allgemeingueltigFuer,
    allgemeinGueltigfuerNatuerlich,
    nichtloesbar
};

// The kind of the left side T of T = 0 (c, a, b numbers or the constants e
// and pi, x the variable, X a term holding the variable).
enum class TTermArt {
    linear,                     // c + b*x
    potenzMitBezeichner,        // c + a*x^e, e other than 2
    potenzMitTerm,              // c + a*X^e
    wurzelMitTerm,              // (never returned)
    quadratischMitBezeichner,   // c + b*x + a*x^2
    quadratischMitTerm,         // c + b*X + a*X^2, X a call or k^w
    biquadratischMitBezeichner, // c + b*x^n + a*x^(2n), n natural
    biquadratischMitTerm,       // the same with X, or with x and n not natural
    sonstigesPolynom,           // another polynomial (also a lone number)
    exponentialMitBezeichner,   // c + a*k^x
    exponentialMitTerm,         // c + a*k^X
    logarithmusMitBezeichner,   // c + a*ln(x)
    logarithmusMitTerm,         // c + a*ln(X)
    funktionMitBezeichner,      // c + a*f(x)
    funktionMitTerm,            // c + a*f(X)
    absMitBezeichner,           // (never returned)
    absMitTerm,                 // (never returned)
    sonstig                     // anything else
};

// What a partial fraction decomposition found: the numerator is constant or
// linear, the denominator is not split, has a double linear factor or two
// different linear factors.
enum class TZerlegungsArt {
    zaehlerKonstantNennerKeine,
    zaehlerLinearNennerkeine,
    zaehlerKonstantNennerEine,
    zaehlerLinearNennerEine,
    zaehlerKonstantNennerZwei,
    zaehlerLinearNennerZwei
};

namespace rationalesPolynom {
struct TNennerNullstellen; // symbolic/rationalePolynome.h
}

class TSolveTermTree : public TSimpTermTree {
    friend struct TSolveTermTreePruefer; // test access to the private state
    friend struct TPartialbruchZahlen;   // the number nodes of the exact partial fractions
public:
    // Error numbers of this level (texts: solveErrorText).
    static constexpr int fehlerZuVieleVariablen = 2;
    static constexpr int fehlerKeineGleichung = 3;
    static constexpr int fehlerKeineZerlegung = 7;
    // The zeros of a denominator are distinct, yet closer than its
    // partial fractions can be written apart.
    static constexpr int fehlerNullstellenZuDicht = 9;
    static constexpr int fehlerAllgemeingueltig = 30;
    static constexpr int fehlerNichtLoesbar = 40;
    static constexpr int fehlerUnzulaessigerTermtyp = 60;
    static constexpr int fehlerGradDifferenz = 100;
    // A polynomial equation of a degree above gradDifferenz + 1: the trial
    // search and the division by the factor of each root it finds refuse
    // it (no quotient of polynomials is involved).
    static constexpr int fehlerPolynomGradZuHoch = 101;
    // The trial search found no root, and no other method is tried.
    static constexpr int fehlerKeineNullstelleGefunden = 110;
    // More than 100 periodic solutions in the interval (linear, logarithmic,
    // exponential inner term).
    static constexpr int fehlerZuVielePeriodenLinear = 150;
    static constexpr int fehlerZuVielePeriodenLogarithmus = 160;
    static constexpr int fehlerZuVielePeriodenExponential = 170;
    // The search of periodic solutions for any other inner term gave up:
    // too many solutions, or nested searches too many sub-equations.
    static constexpr int fehlerZuVielePeriodischeLoesungen = 190;
    // The inner term of a periodic equation has a pole in the interval:
    // endlessly many solutions pile up there (haeufungsStellen).
    static constexpr int fehlerUnendlichVieleLoesungen = 195;
    // The bounds of that search: the values one search collects, and the
    // sub-equations solved by an outermost search together with the searches
    // nested in it (one search alone solves 102).
    static constexpr int maxPeriodischeLoesungen = 1000;
    static constexpr int maxPeriodenSuchGleichungen = 1000;
    // The equations one solve may examine, its own and every one it is
    // split into or leads to (the factors of a product, X = r of f(X) = c,
    // the periods a search tries). Nested periodic equations multiply them:
    // cos(u) = 0 with u fifteen nested tan examined thousands per level,
    // for minutes. School equations need a few dozen, tan(tan(tan(x))) = 0
    // a few hundred. Past the bound the solve ends with the work limit
    // (error 61 of the simplifier) and lists no solution.
    static constexpr int maxUntersuchteGleichungen = 3000;
    // An equation with abs holds for every x >= 0, for every x <= 0.
    static constexpr int fehlerAlleNichtNegativen = 200;
    static constexpr int fehlerAlleNichtPositiven = 250;
    // A shape was recognised but this program has no method for it.
    static constexpr int fehlerKeinVerfahren = 260;
    static constexpr int fehlerNegativeBasis = 180;
    // Two solutions closer than this fraction of their size are the same
    // solution (see loeserRegel::loesungsAbstand).
    static constexpr long double loesungsToleranz = 1e-14L;
    // The tolerance of TExtended and TLoesungMitOrdnung for the solution x:
    // loesungsToleranz times |x| (the smallest positive value for 0, so
    // that 0 is only the same as 0).
    static long double loesungsToleranzBei(long double x);
    // The check by substitution accepts a solution when the two sides differ
    // by at most this fraction of max(1, |left|, |right|).
    static constexpr long double probeToleranz = 1e-7L;

    // An empty tree for the text s (build parses it), with the switches and
    // the two pictures (not owned, either may be nullptr).
    TSolveTermTree(const std::string& s, const TOption& pOption, TImage* pImageTree = nullptr,
                   TImage* pImageGraph2D = nullptr);
    ~TSolveTermTree() override;
    TSolveTermTree(const TSolveTermTree&) = delete;
    TSolveTermTree& operator=(const TSolveTermTree&) = delete;

    const char* className() const override { return "TSolveTermTree"; }

    TError solveTermTreeError;
    // The solutions, ascending, without duplicates, each confirmed by the
    // check (TExtended).
    TSortListe loesungsListe;
    // One entry per solution with its multiplicity (TLoesungMitOrdnung),
    // ascending; only solutions that passed the check.
    TSortListe ordnungsliste;
    // Parameter values for which an equation without the solution variable
    // holds (TExtended; equations with a parameter).
    TSortListe parameterWerteListe;
    // Solutions of equations whose typed coefficients hold more digits than
    // the 80-bit values of loesungsListe: the value listed there and the
    // solution itself, exact (rational) or with 256 bits (a square root).
    // Two distinct solutions may share one listed value.
    struct TGenaueLoesung {
        long double wert = 0;
        mpq_class q;
        bool rational = false;
    };
    std::vector<TGenaueLoesung> genaueLoesungen;
    // The solutions of the back-substitutions X = r on the exact route
    // (the text of X, r exact where rational, the listed value, whether
    // genaueLoesungen holds its refined value q): two solutions of distinct
    // r that share their listed value are told apart by refining both.
    struct TRueckLoesung {
        std::string X;
        mpq_class r;
        bool rational = true;
        long double wert = 0;
        bool verfeinert = false;
        mpq_class q;
    };
    std::vector<TRueckLoesung> rueckLoesungen;
    // The texts of the solutions of loesungsListe in order, as the result
    // shows them: a solution of genaueLoesungen from its own value (a
    // terminating decimal with all its digits, a fraction where the form
    // asks for one and it has one, any other rounded once to the digits
    // shown), every other one from its listed value.
    std::vector<std::string> loesungsTexte(TZahlDarstellung darstellung);
    // The texts of loesungsTexte, where two adjacent ones of distinct
    // refined values read alike (e and e^(1,00000000000000000002)) both
    // written with as many digits as tell them apart.
    std::vector<std::string> getrennteLoesungsTexte(TZahlDarstellung darstellung);
    // The text of the exact value q (rational) or of the 256-bit value q
    // (not rational) in the form darstellung, as loesungsTexte writes it.
    static std::string genauerZahlText(TZahlDarstellung darstellung, const mpq_class& q,
                                       bool rational);
    // Solutions of an equation with a parameter as display texts (TString).
    TListe paramLoesungsListe;
    // The step lines of the worked solution (TString); solve appends.
    TListe solveRegelliste;
    // Polynomial part and remainder of a polynomial division; owned.
    TBinTreeNode* ganzRationalerAnteil = nullptr;
    TBinTreeNode* gebrochenRationalerAnteil = nullptr;
    // Periodic solutions are listed inside [intervallLinks; intervallRechts].
    bool intervallLoesung = false;
    // The places (ascending) at which endlessly many periodic solutions
    // pile up, the poles of the inner term; the solutions listed are some
    // of them. Empty when there is none; solve clears it.
    std::vector<long double> haeufungsStellen;
    // An equation that holds in its domain (error 30): the conditions of
    // that domain where it is not every number ("x≠0", "x≥0", "cos(x)≠0");
    // empty where the terms are defined everywhere or the domain is not
    // one this program describes. solve sets it.
    std::vector<std::string> definitionsBedingungen;
    // The places where the domain may begin, end or leave out a point, as
    // far as they are polynomial (ascending): the gaps, the bound of a
    // linear radicand or argument of ln, the real zeros of a polynomial
    // one. Kept also where the domain is not described in words.
    std::vector<long double> definitionsGrenzen;
    // Those of them the domain leaves out itself (ascending): a gap, a zero
    // of the argument of ln or of a base with a negative or fractional
    // negative exponent. Every other place of definitionsGrenzen is a zero
    // only of radicands and bases that may be 0 there (sqrt(x^2-2) at ±√2):
    // it belongs to the domain when the terms' other conditions hold there.
    std::vector<long double> offeneDefinitionsGrenzen;
    // Those of them that only leave out a point (ascending), by the kind of
    // every condition that names them: a zero of a divisor, or of an
    // argument of ln that keeps its sign on both sides of it (ln(x^2) at
    // 0), and no bound of a radicand or an argument of ln changing its sign
    // there.
    std::vector<long double> lueckenDefinitionsGrenzen;
    // Fills definitionsBedingungen and definitionsGrenzen from the terms of
    // a relation (an equation, an inequality) in loesungsVariable; none
    // without one.
    void definitionsBedingungenBestimmen(const TBinTreeNode* gleichung);
    // They joined: "x≠-1 und x≠1".
    std::string bedingungenText() const;
    // "x=0", "x=-1 und x=1": places with the solution variable.
    std::string stellenText(const std::vector<long double>& stellen) const;
    // A polynomial division was refused: the degrees differ too much.
    bool exponentenFehler = false;
    TSonderfall sonderFall = TSonderfall::keinSonderfall;
    long double intervallLinks = 0;
    long double intervallRechts = 0;
    // The largest admitted difference of the degrees in a polynomial
    // division.
    int gradDifferenz = 20;
    // The solution variable ('a'..'z', '\0' when not known).
    char loesungsVariable = '\0';
    // The parameter of an equation with parameter.
    char parameter = '\0';
    // How numbers are written in the step lines.
    TZahlDarstellung zahlDarstellung = TZahlDarstellung::alsBruch;
    // Whether solve (without a parameter) and derive write their worked
    // steps. Off, solveRegelliste and diffRegelListe stay empty and the
    // texts of the step lines are not made, which is most of the work of
    // showing terms; for callers that throw the steps away. The same
    // methods run on the same trees; only the random draws that showing
    // the terms takes are left out, so the later draws shift (no result
    // may depend on them).
    bool mitLoesungsweg = true;

    // A new tree of the decimal text of the term with a deep copy of the
    // nodes, the variable values, the pictures, the switches, the solution
    // variable and the parameter; everything else as after construction.
    TSolveTermTree* copy() const override;

    std::string ebenenFehlerText() const override;
    bool noError() const override
    {
        return TSimpTermTree::noError() && solveTermTreeError.number == 0;
    }
    void resetError() override;
    // The message of a solveTermTreeError number (gradDifferenz enters the
    // texts of 7, 100 and 101); empty for 0 and unknown numbers.
    std::string solveErrorText(int number) const;

    // loesungsVariable := the first variable letter of the term, '\0' when
    // there is none.
    void loesungsVariableInit();
    // Solves the equation in the tree (with a parameter: for loesungsVariable,
    // the caller has set loesungsVariable and parameter).
    void solve(bool mitParameter, TZahlDarstellung darstellung);
    // Brings the equation t to the form T = 0 and simplifies T in the
    // association and order loop; with ausgeben the steps are written.
    void aufNullUmformenUndVereinfachen(TBinTreeNode*& t, bool ausgeben);

    // --- term kinds --------------------------------------------------------------
    // The kind of t (not changed) and its parts: node is a new copy owned
    // by the caller (or nullptr), see TTermArt for the coefficients.
    TTermArt termArt(const TBinTreeNode* t, TBinTreeNode*& node, long double& aKoeff,
                     long double& bKoeff, long double& cKoeff, long double& exponent,
                     TKindOfFunction& sorte);
    // May an inequality with the side t be solved? t is reordered in place.
    bool zulaessigerUngleichungsterm(TBinTreeNode*& t);
    // Products sin*sin, sin*cos and cos*cos of multiples of one variable
    // become sums; true when at least one product was rewritten.
    bool trigProduktUmwandeln(TBinTreeNode*& b);

    // --- cubic equations ------------------------------------------------------------------
    // Reads the coefficients of t (simplified in place, binomials
    // multiplied out); grad receives the degree, and when it is 3 the roots
    // found by cardano go into loesungen (a new list, the caller owns it).
    // Otherwise loesungen is not touched.
    void kubischLoesen(TBinTreeNode*& t, int& grad, TListe*& loesungen);
    // The real roots of a*x^3+b*x^2+c*x+d = 0 (a not 0) by Cardano's
    // formulas, with the explanation in solveRegelliste. loesungsliste
    // receives a new list (the caller owns it, an old one is not freed)
    // holding the roots as TExtended in the reverse order of computation;
    // with doppelteAusgeben a double root stands twice and a triple one
    // three times. t is not read.
    void cardano(const TBinTreeNode* t, long double a, long double b, long double c,
                 long double d, bool doppelteAusgeben, TListe*& loesungsliste);
    // The same on the exact coefficients k (d, c, b, a) of a cubic whose
    // typed numbers hold more digits than 80 bits: p, q and r exactly, the
    // number of real roots from the sign of r, the roots exact where r = 0
    // and else found at high precision and rounded once. False, with
    // nothing written, where the roots cannot be separated so. genau, when
    // given, receives the roots as computed (exact where r = 0) with
    // whether each is exact, in the order they were computed.
    bool cardanoGenau(const std::vector<mpq_class>& k, bool doppelteAusgeben,
                      TListe*& loesungsliste,
                      std::vector<std::pair<mpq_class, bool>>* genau = nullptr);

    // --- factorising ---------------------------------------------------------------------
    // Writes the term (or the left side of the equation) as a product of
    // factors, with the steps in solveRegelliste; error 7 when the zeros of
    // a part could not be determined. With ggfVereinfachen the result is
    // simplified. The switches are as before afterwards.
    void zerlegen(bool ggfVereinfachen);

    // --- polynomial division and partial fractions --------------------------------------
    // Divides the whole term: polynomDivision(root, anzeigen).
    void polynomDivision(bool anzeigen);
    // Checks b (errors 2, 8, 15), then replaces ganzRationalerAnteil and
    // gebrochenRationalerAnteil by the parts of b and rewrites b.
    void polynomDivision(TBinTreeNode*& b, bool anzeigen);
    // Divides numerator by denominator of the fractional rational term b:
    // ganzrational receives the quotient and gebrochenRational the remainder
    // fraction (new trees, the caller owns them; nullptr when none); b
    // becomes quotient + remainder. Without anzeigen the division's step
    // lines are removed again.
    void polynomDivision(TBinTreeNode*& b, TBinTreeNode*& ganzrational,
                         TBinTreeNode*& gebrochenRational, bool anzeigen);
    // Partial fractions of the whole term: ganzRationalerAnteil receives the
    // polynomial part, gebrochenRationalerAnteil the sum of the partial
    // fractions.
    void partialBruchZerlegung();
    // Partial fractions of b, a fractional rational term whose denominator
    // has degree 2: ganzRational the polynomial part, summand1 and summand2
    // the partial fractions (new trees, the caller owns them; nullptr when
    // none). b becomes quotient + remainder when a division took place.
    void partialBruchZerlegung(TBinTreeNode*& b, TBinTreeNode*& ganzRational,
                               TBinTreeNode*& summand1, TBinTreeNode*& summand2,
                               TZerlegungsArt& zerlegungsArt);
    // The same from the exact values of the typed numbers of b, where one
    // of its coefficients holds more digits than the solver's 80-bit values
    // (the zeros of (x-1)*(x-1-10^(-18)) are distinct): true when it
    // decided (a decomposition, or error fehlerNullstellenZuDicht), false
    // where the solver's way decides as exactly or b is no such quotient.
    bool partialBruchExakt(TBinTreeNode*& b, TBinTreeNode*& ganzRational,
                           TBinTreeNode*& summand1, TBinTreeNode*& summand2,
                           TZerlegungsArt& zerlegungsArt);
    // The real zeros of z.nenner (degree 2, exact coefficients) in the
    // letter z.variable and their linear factors as the decomposition
    // writes them in zahlDarstellung; zuDicht where two distinct zeros
    // show alike. The rule the decomposition above and the integrator's
    // partial fractions share, so that both refuse the same denominators.
    void nennerNullstellenBestimmen(rationalesPolynom::TNennerNullstellen& z);

    // --- exponential functions ---------------------------------------------------------
    // A new copy of the base of the first power (preorder) whose exponent
    // holds loesungsVariable and whose base does not; nullptr when there is
    // none. A negative constant base sets error 180 (and is returned too).
    TBinTreeNode* basisEinerExponentialfunktion(const TBinTreeNode* t);

protected:
    // The start of both decompositions: clears the three results; false
    // where b is no quotient (with geteilt: no quotient node) to decompose.
    bool partialBruchAnfang(const TBinTreeNode* b, bool geteilt, TBinTreeNode*& ganzRational,
                            TBinTreeNode*& summand1, TBinTreeNode*& summand2);
    // The parts of a term kind found by termArt.
    struct TArtTeile {
        TTermArt art = TTermArt::sonstig;
        std::unique_ptr<TBinTreeNode> node;
        long double a = 0;
        long double b = 0;
        long double c = 0;
        long double exponent = 0;
        TKindOfFunction sorte = TKindOfFunction::keine;
    };

    // Clears the errors of every level except those of a failed build
    // (scanner and parser), which belong to the tree.
    void fehlerAusserBaufehlerLoeschen();
    // Sets solveTermTreeError unless an error is set there already.
    void solveFehlerSetzen(int number);
    // Appends one step line (none while the steps are left out).
    void zeile(const std::string& text);
    // The display text of a subtree in the tree's number form, for a step
    // line: empty while the steps are left out.
    std::string text(const TBinTreeNode* b);
    // The same display text also while the steps are left out: for a
    // decision that compares texts, or an equation built from the text.
    std::string formText(const TBinTreeNode* b);
    // The display text of the tree e in the form zd. An equation L = 0 with
    // a sum of plain monomials L (see anzeigeOhneZuege) is shown as the
    // text of L and "=0", which is the same text, since the 0 is shown as
    // it is and neither text draws; the text of L is then known to the
    // steps that show L alone.
    std::string gleichungsText(const TBinTreeNode* e, TZahlDarstellung zd)
    {
        return vielleichtSummenGleichung(e) ? summenGleichungsText(e, zd) : getterm(e, zd);
    }
    // The cheap part of the test of gleichungsText: e is an equation whose
    // right side is a leaf and whose left side could be such a sum.
    bool vielleichtSummenGleichung(const TBinTreeNode* e) const
    {
        const TBinTreeNode* r = e != nullptr ? e->right : nullptr;
        if (r == nullptr || r->left != nullptr || r->right != nullptr || e->left == nullptr ||
            kind(e) != TKindOfToken::gleich)
            return false;
        auto monomArt = [](TKindOfToken k) {
            return k == TKindOfToken::mal || k == TKindOfToken::hoch ||
                   k == TKindOfToken::variable || k == TKindOfToken::ganzeZahl ||
                   k == TKindOfToken::kommaZahl;
        };
        const TKindOfToken k = kind(e->left);
        return monomArt(k) || (k == TKindOfToken::plus && monomArt(kind(e->left->right)));
    }
    std::string summenGleichungsText(const TBinTreeNode* e, TZahlDarstellung zd);
    // Set while solve or derive runs with mitLoesungsweg off (see there);
    // the steps set it for their run and restore it afterwards.
    class TSchritteWeglassen {
    public:
        TSchritteWeglassen(TSolveTermTree& baum, bool weglassen)
            : baum_(baum), vorher_(baum.schritteWeglassen)
        {
            baum_.schritteWeglassen = weglassen;
        }
        ~TSchritteWeglassen() { baum_.schritteWeglassen = vorher_; }
        TSchritteWeglassen(const TSchritteWeglassen&) = delete;
        TSchritteWeglassen& operator=(const TSchritteWeglassen&) = delete;

    private:
        TSolveTermTree& baum_;
        bool vorher_;
    };
    bool schritteWeglassen = false;
    std::string zahlText(long double x) const;
    // b is the single leaf "0".
    static bool istBlattNull(const TBinTreeNode* b);
    // The value of b with every variable set to x. Returns 0 when it could
    // be evaluated, else the evaluation's error number (-1 when another
    // level failed); the error state of the tree is left as it was.
    int auswerten(const TBinTreeNode* b, long double x, long double& wert);
    // auswerten at every point of xs at once: werte[i] and fehler[i] are the
    // value and the return value of auswerten(b, xs[i], ...).
    void auswertenAnStellen(const TBinTreeNode* b, std::span<const long double> xs,
                            std::span<long double> werte, std::span<int> fehler);

    // --- the dispatcher -------------------------------------------------------------------
    // Solves (loesen) or factorises (factor mode) t = 0; t may be replaced.
    void untersucheGleichung(TBinTreeNode*& t, bool loesen);
    // The closed solver of t's kind, at most two passes.
    void loeseNachTermArt(TBinTreeNode*& t, bool loesen);
    // The transforming solvers (solving mode only).
    void gleichungUmformen(TBinTreeNode*& t);
    // Calls the closed solver for the kind k of t (one pass of
    // loeseNachTermArt). F and R receive the product of linear factors and
    // the rest factor in factor mode; weiter asks for a second pass.
    virtual void loeserAufrufen(TArtTeile& k, TBinTreeNode*& t, bool loesen, int pass,
                                TBinTreeNode*& F, TBinTreeNode*& R, bool& weiter);
    // The factors F and R of a solver replace t (factor mode only).
    void faktorenEinsetzen(TBinTreeNode*& t, bool loesen, TBinTreeNode*& F, TBinTreeNode*& R);

    // --- whole-number tests --------------------------------------------------------------
    static bool istGeraderWert(long double x);
    static bool istUngeraderWert(long double x);
    static bool istNatuerlicherWert(long double x);

    // --- shape recognisers ---------------------------------------------------------------
    // Three-valued ones answer 0 (the inner operand is a variable node), 1
    // (it is another term with a variable) or 2 (no match). They read n
    // only; copies they return belong to the caller. Outputs written during
    // a partial match stay written.
    int variablenTest(const TBinTreeNode* y) const;
    bool variablenVielfachesErkennen(const TBinTreeNode* n, long double& k);
    int vielfachesErkennen(const TBinTreeNode* n, long double& k);
    int potenzErkennen(const TBinTreeNode* n, long double& e, std::unique_ptr<TBinTreeNode>& basis);
    int potenzDerVariableErkennen(const TBinTreeNode* n, char letter, long double& e);
    int vielfachesPotenzErkennen(const TBinTreeNode* n, long double& a, long double& e,
                                 std::unique_ptr<TBinTreeNode>& basis);
    int potenzTermErkennen(const TBinTreeNode* n, long double& c, long double& a, long double& e,
                           std::unique_ptr<TBinTreeNode>& basis);
    int exponentialErkennen(const TBinTreeNode* n, std::string& basisText,
                            std::unique_ptr<TBinTreeNode>& exponent);
    int vielfachesExponentialErkennen(const TBinTreeNode* n, long double& a, std::string& basisText,
                                      std::unique_ptr<TBinTreeNode>& exponent);
    int exponentialTermErkennen(const TBinTreeNode* n, long double& c, long double& a,
                                std::string& basisText, std::unique_ptr<TBinTreeNode>& exponent);
    int logarithmusErkennen(const TBinTreeNode* n, std::unique_ptr<TBinTreeNode>& argument);
    int vielfachesLogarithmusErkennen(const TBinTreeNode* n, long double& a,
                                      std::unique_ptr<TBinTreeNode>& argument);
    int logarithmusTermErkennen(const TBinTreeNode* n, long double& c, long double& a,
                                std::unique_ptr<TBinTreeNode>& argument);
    int funktionErkennen(const TBinTreeNode* n, std::unique_ptr<TBinTreeNode>& aufruf,
                         std::unique_ptr<TBinTreeNode>& argument, TKindOfFunction& sorte);
    int vielfachesFunktionErkennen(const TBinTreeNode* n, long double& a,
                                   std::unique_ptr<TBinTreeNode>& aufruf,
                                   std::unique_ptr<TBinTreeNode>& argument, TKindOfFunction& sorte);
    int funktionTermErkennen(const TBinTreeNode* n, long double& c, long double& a,
                             std::unique_ptr<TBinTreeNode>& aufruf,
                             std::unique_ptr<TBinTreeNode>& argument, TKindOfFunction& sorte);
    bool linearErkennen(const TBinTreeNode* n, long double& b, long double& c);
    int quadratischErkennen(const TBinTreeNode* n, std::unique_ptr<TBinTreeNode>& X,
                            long double& c, long double& b, long double& a);
    int biquadratischErkennen(const TBinTreeNode* n, std::unique_ptr<TBinTreeNode>& X,
                              long double& exponent, long double& c, long double& b,
                              long double& a);
    bool polynomErkennen(const TBinTreeNode* n, std::unique_ptr<TBinTreeNode>& variable,
                         long double& grad);
    // Equations k*(a1*x+b1)^n1*...*(am*x+bm)^nm = d, t the left side of
    // t = 0, with exact numbers, at least two different zeros of the
    // factors and a degree of potenzProduktAbGrad or more: solved on the
    // pieces where the product is monotone, with the steps; true when t has
    // that form (the equation is then settled, or error
    // fehlerKeinVerfahren), false with nothing written for any other t.
    bool potenzProduktGleichungLoesen(const TBinTreeNode* t);
    static constexpr std::uint64_t potenzProduktAbGrad = 21;
    // The inner term w of a quadratic in k^w, from the exponents U (of the
    // square) and V (of the middle summand); nullptr when they do not fit.
    TBinTreeNode* innererExponent(const TBinTreeNode* U, const TBinTreeNode* V);

    // --- exponential functions ------------------------------------------------------------
    // Splits constant summands off the exponents of powers with a free base
    // (a^(x+2) becomes a^2*a^x) and writes the steps.
    void exponentenZerlegen(TBinTreeNode*& t);
    // a^n*b^n becomes (a*b)^n and a^n/b^n becomes (a/b)^n; no step lines.
    void potenzenMitGleichenExponentenZusammenfassen(TBinTreeNode*& t, bool& geaendert);

    // --- the transforming solvers (each: the equation by reference) ----------------------
    // Each transforms the equation e, or settles it (erledigt), or leaves it
    // as it was.
    // t is c + a*x^n or c - a*x^n with n even and -c/a < 0 (no solution),
    // every part a leaf and x the solution variable: the transforming
    // solvers only draw on it (see gleichungUmformen).
    bool potenzOhneLoesung(const TBinTreeNode* t);
    // t is a sum of plain monomials joined by + only (a number, the
    // variable, a whole positive power of it, or a number times one of
    // these; every number, variable and exponent a leaf): showing it
    // converts no quotient and turns no difference round, so making its
    // text draws no random number and takes no unreine step.
    bool anzeigeOhneZuege(const TBinTreeNode* t) const;
    // Off only in the tests that compare the shortcuts of gleichungUmformen
    // with the long way.
    bool umformungenAbkuerzen = true;
    // Multiplies e by the common denominator of its fractions; with
    // mitParameter a denominator in the parameter alone stays.
    void nennerBeseitigen(TBinTreeNode*& e, bool mitParameter = false);
    void potenzgleichungLoesen(TBinTreeNode*& e);
    // potenzgleichungLoesen after its first step (e brought to the form
    // T = 0 and simplified).
    void potenzgleichungUmgeformtLoesen(TBinTreeNode*& e);
    void exponentialgleichungLoesen(TBinTreeNode*& e);
    void wurzelgleichungLoesen(TBinTreeNode*& e);
    // Whether the equation e (both sides set) is squared next: a root on
    // the left with 0 or a root on the right, or a root summand of T = 0
    // that summandIsolieren moves to the right side (e changed then).
    bool zumQuadrierenBereit(TBinTreeNode*& e);
    void funktionsgleichungLoesen(TBinTreeNode*& e);

    // --- isolating a summand, squaring ----------------------------------------------------
    // Shapes of summandIsolieren (the TTermArt ordinals of the same shapes).
    static constexpr int summandPotenz = 2;
    static constexpr int summandWurzel = 3;
    static constexpr int summandExponential = 10;
    static constexpr int summandLogarithmus = 12;
    static constexpr int summandBetrag = 16;
    // Moves one summand of the shape code from T = 0 to the right side;
    // false (e unchanged) when there is none.
    bool summandIsolieren(TBinTreeNode*& e, int code);
    // Takes the summand out of the chain of sums t (it becomes the leaf 0)
    // and returns it with the opposite sign (a new tree), or nullptr.
    TBinTreeNode* summandHerausloesen(TBinTreeNode*& t, int code);
    bool summandPasst(const TBinTreeNode* s, int code);
    void beideSeitenQuadrieren(TBinTreeNode*& e);
    // sqrt(U) or U^(1/2) with U holding the solution variable.
    bool istWurzelterm(const TBinTreeNode* n);
    // n is a root term or a product with a root term as a factor.
    bool enthaeltWurzelfaktor(const TBinTreeNode* n);
    // The exponent n is one half (0,5 or 1/2).
    bool exponentIstEinhalb(const TBinTreeNode* n);

    // --- power equations with equal exponents --------------------------------------------
    void potenzenGleicherVorfaktoren(TBinTreeNode*& e, const TBinTreeNode* U, const TBinTreeNode* V,
                                     long double a, long double b);
    void potenzenVerschiedenerVorfaktoren(TBinTreeNode*& e, TBinTreeNode*& U, TBinTreeNode*& V,
                                          long double a, long double c2, long double c1);
    void basenBisAufVorzeichenGleich(TBinTreeNode*& e, const TBinTreeNode* U,
                                     const TBinTreeNode* V);
    void geradePotenzenVerschiedenerVorfaktoren(TBinTreeNode*& e, TBinTreeNode*& U,
                                                TBinTreeNode*& V, long double a, long double c2,
                                                long double c1);
    void basenGleichSetzen(TBinTreeNode*& e, TBinTreeNode*& U, TBinTreeNode*& V, bool ungerade,
                           long double a, long double c2, long double c1);
    // U := e1*U, V := e2*V with e = k^(1/a); fall 1 negates e1, fall 2 e2.
    void vorfaktorenInKlammerZiehen(TBinTreeNode*& U, TBinTreeNode*& V, int fall, long double a,
                                    long double k2, long double k1);

    // --- exponential and logarithmic equations -------------------------------------------
    // The value of a base text of exponentialErkennen ("e", "pi" or a number).
    static long double basisWert(const std::string& k);
    void loeseExponentialgleichung(TBinTreeNode*& e, const TBinTreeNode* U, const std::string& k,
                                   long double a, long double c, bool mitTerm);
    // k^U = -c/a: v := log_k(-c/a); false (error 40) when -c/a <= 0.
    bool exponentLogarithmieren(TBinTreeNode* U, const std::string& k, long double a,
                                long double c, long double& v);
    void exponentialgleichungBeidseitig(TBinTreeNode*& e);
    void beidseitigLogarithmieren(TBinTreeNode*& e, const std::string& k, long double a1,
                                  const TBinTreeNode* U1, long double a2, const TBinTreeNode* U2);
    // Two exponentials of different bases: both sides are logarithmised.
    void verschiedeneBasenLogarithmieren(TBinTreeNode*& e, const std::string& k1, long double a1,
                                         const TBinTreeNode* U1, const std::string& k2,
                                         long double a2, const TBinTreeNode* U2);
    void loeseLogarithmusgleichung(TBinTreeNode*& e, const TBinTreeNode* U, long double a,
                                   long double c, bool mitTerm);
    // ln(U) = -c/a: v := e^(-c/a).
    long double logarithmusAufloesen(const TBinTreeNode* U, long double a, long double c);
    void logarithmusgleichungBeidseitig(TBinTreeNode*& e);
    void logarithmenVergleichen(TBinTreeNode*& e, long double a1, const TBinTreeNode* U1,
                                long double a2, const TBinTreeNode* U2);

    // --- function equations and periodic solutions ---------------------------------------
    int sinQuadratKosinusErkennen(const TBinTreeNode* T, long double& c, TKindOfFunction& f,
                                  std::unique_ptr<TBinTreeNode>& U, long double& aQuadrat,
                                  long double& bEinfach);
    int zweiFunktionenErkennen(const TBinTreeNode* T, std::unique_ptr<TBinTreeNode>& U,
                               TKindOfFunction& f, TKindOfFunction& g, long double& a1,
                               long double& a2, long double& c);
    // The x in [intervallLinks; intervallRechts] with U(x) = w0 + k*P, k
    // whole (a new list of TExtended, the caller owns it); errors 150, 160,
    // 170 when there would be more than 100, 190 when the search for any
    // other inner term gives up (with an interval asked for).
    TListe* periodischeLoesungenImIntervall(const TBinTreeNode* U, long double P, long double w0);

    // --- trigonometric, hyperbolic and absolute-value equations --------------------------
    // Tests the range of f at e, computes the first (p) and second (q)
    // solution of f(X) = e and writes the lines; false after error 40.
    bool umkehrfunktionAnwenden(const TBinTreeNode* X, TKindOfFunction f, long double& q,
                                long double& p, long double e);
    void loeseFunktionsgleichung(const TBinTreeNode* T, const TBinTreeNode* X, TKindOfFunction f,
                                 long double c, long double a);
    void loeseFunktionsgleichungMitTerm(const TBinTreeNode* T, const TBinTreeNode* X,
                                        TKindOfFunction f, long double c, long double a);
    void periodischeLoesungenErgaenzen(const TBinTreeNode* X, TKindOfFunction f, long double w);
    // Both families X = p + k*P and X = q + k*P, one after the other: where
    // both add solutions, each line names the base solution of its family.
    void periodischeFamilienErgaenzen(const TBinTreeNode* X, TKindOfFunction f, long double p,
                                      long double q);
    // Adds the solutions of X = w + k*P in [intervallLinks; intervallRechts]
    // not yet listed and gives their number.
    int periodischeLoesungenEinfuegen(const TBinTreeNode* X, TKindOfFunction f, long double w);
    // The lines for anzahl > 0 added solutions of the family of X,
    // followed by familie; where X has a pole in the interval, that the
    // solutions are endlessly many and where they pile up.
    // bereich, where not empty, is the line of the values X takes
    // (periodenWerteZeile), written before the count.
    void periodischeLoesungenMelden(int anzahl, const std::string& familie,
                                    const TBinTreeNode* X, const std::string& bereich = {});
    // The poles of U in [intervallLinks; intervallRechts] (ascending): the
    // zeros there of the denominator of U read as a quotient of polynomials
    // and reduced, about which |U| grows beyond every bound. Empty where U
    // is no such quotient.
    std::vector<long double> polstellenImIntervall(const TBinTreeNode* U);
    // Removes the solutions outside [intervallLinks; intervallRechts] that
    // vorher does not hold.
    void ausserhalbDesIntervallsEntfernen(TListe& vorher);
    void loeseBetragsgleichung(const TBinTreeNode* X, long double c, long double a);
    // abs(X) = -c/a; T may become X - s for the dispatcher to go on with.
    void loeseBetragsgleichungMitTerm(TBinTreeNode*& T, const TBinTreeNode* X, long double c,
                                      long double a);
    void loeseZweiFunktionen(const TBinTreeNode* Y, TKindOfFunction f, TKindOfFunction g,
                             long double a1, long double a2, long double c0);
    void loeseSinCosQuadratisch(const TBinTreeNode* T, const TBinTreeNode* Y, TKindOfFunction f,
                                long double c, long double b, long double a);
    void loeseBetragsGleichheit(TBinTreeNode*& e);
    // Parses the equation text (text = 0) in a tree of its own and solves
    // it here; with vorher the root is first simplified by vereinfachen and
    // its text written as a line.
    void gleichungstextLoesen(const std::string& gleichung, bool vorherVereinfachen);
    // Writes the simplified text of the equation gleichung = 0 as a line and
    // solves c + b*g(Y) + a*g(Y)^2 = 0 by substitution.
    void quadratischInFunktionLoesen(const std::string& gleichung, TKindOfFunction g,
                                     const TBinTreeNode* Y, long double c, long double b,
                                     long double a);
    // The parameter branch: solves t = 0 for loesungsVariable with the
    // parameter.
    void loeseMitParameter(TBinTreeNode*& t);
    // The solutions of the parameter branch against the equation as it was
    // entered: each even root and each power with a non-integer exponent
    // needs a base >= 0, which simplifying (sqrt(x)^2 becomes x) and
    // squaring do not keep. Per solution the condition on the parameter is
    // written; a solution that makes such a base a negative number is
    // dropped.
    void parameterBedingungenPruefen(const TBinTreeNode* gleichung);
    // The closed solvers of the polynomial kinds. Each writes its lines,
    // inserts its solutions and sets erledigt; in factor mode F and R take
    // the product of the linear factors found and the rest factor. The
    // result is false when the equation has no solution of the kind (or the
    // solver is not available).
    bool loeseLineareGleichung(const TBinTreeNode* t, TBinTreeNode*& F, TBinTreeNode*& R,
                               long double b, long double c);
    bool loesePotenzgleichung(const TBinTreeNode* t, TBinTreeNode*& F, bool mitFaktoren,
                              TBinTreeNode*& R, long double n, long double c, long double a);
    void loesePotenzgleichungMitTerm(const TBinTreeNode* t, const TBinTreeNode* X, long double n,
                                     long double c, long double a);
    // The same on the exact c and a (k: c, 0, a) of typed numbers with more
    // digits than 80 bits, n whole (2..64): the root taken from the exact
    // -c/a, each back-substitution started from it.
    void loesePotenzgleichungMitTermGenau(const TBinTreeNode* X, int n,
                                          const std::vector<mpq_class>& k);
    bool loeseQuadratischeGleichung(const TBinTreeNode* t, TBinTreeNode*& F, bool loesen,
                                    TBinTreeNode*& R, long double c, long double b, long double a);
    void loeseQuadratischMitSubstitution(const TBinTreeNode* t, const TBinTreeNode* X,
                                         long double c, long double b, long double a);
    void loeseBiquadratischMitTerm(const TBinTreeNode* t, const TBinTreeNode* X, long double n,
                                   long double c, long double b, long double a);
    bool loeseBiquadratischeGleichung(const TBinTreeNode* t, TBinTreeNode*& F, bool mitFaktoren,
                                      TBinTreeNode*& R, long double n, long double c,
                                      long double b, long double a);
    bool nullstelleDurchProbieren(const TBinTreeNode* t, TBinTreeNode*& F, TBinTreeNode*& R);
    // Solves the rest W of a trial search where it is linear, a power,
    // quadratic or biquadratic: F gains the factors found, W the rest.
    // Whether it was one of them.
    bool restGeschlossenLoesen(TBinTreeNode*& W, TBinTreeNode*& F);
    // The trial search on the exact coefficients k (lowest power first) of
    // the polynomial t whose typed numbers hold more digits than 80 bits:
    // a grid point is a root where the exact value is 0, the division is
    // exact and the rest keeps every digit; a cubic rest without a grid
    // root is solved by cardanoGenau. F and R as nullstelleDurchProbieren.
    bool nullstelleGenauProbieren(const TBinTreeNode* t, std::vector<mpq_class> k,
                                  TBinTreeNode*& F, TBinTreeNode*& R);
    // The long division of the polynomial dividend by the polynomial
    // divisor with its numbered steps; quotient and rest (the remainder
    // fraction) are new trees or nullptr. False when one of them is no
    // polynomial, when the degrees differ too much (error 100) or when a
    // step met an error.
    bool polynomDividieren(const TBinTreeNode* dividend, const TBinTreeNode* divisor,
                           TBinTreeNode*& rest, TBinTreeNode*& quotient);
    // The same long division on the exact values of the coefficients, for
    // a dividend and divisor read exactly of which some coefficient holds
    // more digits than the solver's 80-bit values (1,00000000000000000002):
    // every step is exact and every number shown is written from its exact
    // value. False, with nothing written, where that is not so (the 80-bit
    // way above then divides).
    bool polynomExaktDividieren(const TBinTreeNode* dividend, const TBinTreeNode* divisor,
                                const std::string& x, TBinTreeNode*& rest, TBinTreeNode*& quotient);
    // Divides the polynomial R by the linear factor of the root x0: F takes
    // the factor on (F := factor * F), R becomes the quotient (nullptr when
    // the division was refused). With ausgeben the steps are written.
    void linearfaktorAbspalten(TBinTreeNode*& F, TBinTreeNode*& R, bool ausgeben, long double x0);
    // c + a*x^n = 0: w := -c/a, r := |w|^(1/n); negativ tells the sign of w.
    // False when there is no real solution (or the tree is in error).
    bool potenzWurzelWert(long double n, long double c, long double a, long double& w,
                          long double& r, bool& negativ);
    // The line of taking the n-th root of w (r the result).
    void wurzelSchrittAusgeben(long double w, long double n, long double r);
    // (b/(2a))^2 - c/a. Its sign is decided exactly for typed coefficients
    // and by the relative rule for inexact ones (symbolic/
    // solvetermclss_regel.h); it is exactly 0 where it was decided to be 0.
    long double diskriminante(long double c, long double b, long double a);
    // The exact coefficients of t in its letter, lowest power first, when
    // some typed number of t holds more digits than the solver's 80-bit
    // values and t is the polynomial whose rounded coefficients are
    // gerundet (the same length); nullopt otherwise, where the 80-bit
    // values are the typed numbers themselves.
    std::optional<std::vector<mpq_class>> langeKoeffizienten(const TBinTreeNode* t,
                                                             const std::vector<long double>& gerundet);
    // A number node of the exact value q, as the exact partial fractions
    // write it (all the digits of a terminating decimal).
    TBinTreeNode* genauerZahlKnoten(const mpq_class& q);
    // Notes a solution of more digits than its 80-bit value holds (see
    // genaueLoesungen); returns its 80-bit value.
    long double genaueLoesungMerken(const mpq_class& q, bool rational);
    // The quadratic equation a*x^2 + b*x + c = 0 (k = c, b, a exactly) on
    // its exact coefficients, as loeseQuadratischeGleichung.
    bool loeseQuadratischGenau(const TBinTreeNode* t, TBinTreeNode*& F, bool loesen,
                               TBinTreeNode*& R, const std::vector<mpq_class>& k);
    // The two zeros of a*x^2 + b*x + c (the greater first) with D =
    // diskriminante(c, b, a) >= 0: for typed coefficients computed from
    // the exact discriminant and rounded once, otherwise by nullstellenPq.
    static std::pair<long double, long double> quadratischeNullstellen(long double c,
                                                                       long double b,
                                                                       long double a,
                                                                       long double D);
    static long double pHalbeQuadrat(long double b, long double a);
    // The zeros m + s and m - s of x^2 + p*x + q (m = -p/2, s the root of the
    // discriminant); the one nearer 0 from the other by x1*x2 = q where q is
    // so small against m^2 that the difference loses its digits.
    static std::pair<long double, long double> nullstellenPq(long double m, long double s,
                                                             long double q);
    // The line of the substitution z = X and the quadratic equation in z
    // (Q receives its text).
    void substitutionsGleichungAusgeben(const TBinTreeNode* X, const std::string& z,
                                        std::string& Q, long double c, long double b,
                                        long double a,
                                        const std::vector<mpq_class>* genau = nullptr);
    // The quadratic equation in z = X on the exact coefficients genau (c, b,
    // a) and the back-substitutions, as loeseQuadratischMitSubstitution.
    void loeseSubstitutionGenau(const TBinTreeNode* X, const std::string& z,
                                const std::vector<mpq_class>& genau);
    // A summand k*A of a sum read by atomeLesen: A a part with the letter
    // that is no sum and no multiple of a number.
    struct TSummenAtom {
        const TBinTreeNode* knoten = nullptr;
        mpq_class faktor;
    };
    // b times faktor as konstante + the sum of the atome (parts equal to
    // one already read add to its factor), from the exact values of its
    // numbers; false where a number is not known exactly.
    bool atomeLesen(const TBinTreeNode* b, const mpq_class& faktor, mpq_class& konstante,
                    std::vector<TSummenAtom>& atome, int tiefe);
    // The exact c, b, a of t = c + b*X + a*X^2 when some typed number of t
    // holds more digits than the 80-bit values c, b, a the caller read
    // (X^2 in any form: e^(2x) for X = e^x); nullopt otherwise.
    std::optional<std::vector<mpq_class>> langeSubstitutionsKoeffizienten(const TBinTreeNode* t,
                                                                          const TBinTreeNode* X,
                                                                          long double c,
                                                                          long double b,
                                                                          long double a);
    // The solution x0 of X = r that the 80-bit way found from r's 80-bit
    // value, refined from r itself with Newton's steps at high precision
    // (x receives it); false where X cannot be evaluated so or the steps
    // leave that solution.
    bool ruecksubstitutionVerfeinern(const TBinTreeNode* X, const mpq_class& r, long double x0,
                                     mpq_class& x);
    // Solves X = r (r exact where rational, else with 256 bits) as a
    // back-substitution: the solutions the 80-bit way finds from the
    // rounded r are refined from r where its 80-bit value does not hold it.
    // Whether v is the 80-bit value of a refined solution (genaueLoesungen)
    // at whose refined value the term T is 0 far beyond the rounding the
    // 80-bit check sees (groesse: the size of T's terms at v).
    bool genauerAlsNullstelleBestaetigt(const TBinTreeNode* T, long double v, long double groesse);
    void genauZuruecksubstituieren(const TBinTreeNode* X, const mpq_class& r, bool rational,
                                   bool ausgeben);
    // Refines the solutions of rueckLoesungen for X that share their listed
    // value with a solution of another r (genaueLoesungen takes them).
    void gleicheRueckWerteTrennen(const TBinTreeNode* X);
    // a*x^n + c = 0 (n whole, 2 <= n <= 64) on the exact a and c, as
    // loesePotenzgleichung.
    bool loesePotenzgleichungGenau(const TBinTreeNode* t, TBinTreeNode*& F, bool mitFaktoren,
                                   TBinTreeNode*& R, int n, const mpq_class& c,
                                   const mpq_class& a);
    // The coefficients of the polynomial t (simplified in place with
    // binomials multiplied out): variable a copy of its variable (nullptr
    // for a number), grad its degree. False when t is no polynomial or a
    // coefficient cannot be read. The switches stay as they were.
    bool koeffizientenBestimmen(TBinTreeNode*& t, std::unique_ptr<TBinTreeNode>& variable,
                                koeffArray& koeff, int& grad);

    // Stands for a kind that no solver settled: in solving mode error 60
    // (the kind cannot be solved); nothing in factor mode, where the missing
    // factorisation gives error 7.
    void loeserFehlt();

    // Set when the factors of a product have been determined.
    bool faktorenErmittelt = false;
    // Both sides of the equation were squared at least once.
    bool quadriert = false;
    // The current equation or factor has been settled by a solver.
    bool erledigt = false;
    // The closed solvers now run in factor mode.
    bool faktorenModus = false;

private:
    void gleichungVorbereiten(bool mitParameter);
    // The power case of untersucheGleichung.
    void potenzUntersuchen(TBinTreeNode*& t, bool loesen);
    void ordnungenBestimmen();
    // Removes from ordnungsliste the values that loesungsListe no longer
    // holds (after the check).
    void ordnungenBereinigen();
    void probeDurchfuehren();
    // One side of the exponentenZerlegen walk.
    void exponentenZerlegenWalk(TBinTreeNode*& b, int tiefe);
    void potenzenZusammenfassenWalk(TBinTreeNode*& b, bool& geaendert, int tiefe);
    const TBinTreeNode* basisSuchen(const TBinTreeNode* b, int tiefe);
    // The base of the power b is free: at most one variable and not the
    // solution variable.
    bool frei(const TBinTreeNode* b) const;
    bool enthaeltLoesungsVariable(const TBinTreeNode* b) const;
    bool trigProduktWalk(TBinTreeNode*& b, int tiefe);
    // One node of koeffizientenBestimmen's walk (children first).
    bool koeffizientenSammeln(const TBinTreeNode* b, koeffArray& koeff, int tiefe);
    // The roots of the quadratic rest of a substitution: solves X - r = 0.
    void ruecksubstitution(const TBinTreeNode* X, long double r);
    bool istFunktionsProdukt(const TBinTreeNode* n, long double& k1, long double& k2,
                             TKindOfFunction& f, TKindOfFunction& g, char& v);
    bool zulaessigesProdukt(const TBinTreeNode* n, int tiefe);
    // The steps of zerlegen.
    void teiltermZerlegen(TBinTreeNode*& b);
    void nullstellenFaktorisieren(TBinTreeNode*& b);
    void faktorenAusklammern(TBinTreeNode*& b);
    // The closed forms and the search of periodischeLoesungenImIntervall.
    void periodenDurchlaufen(TListe& ergebnis, TTermArt art, long double a, long double b,
                             long double c, long double basis, long double P, long double w0);
    void periodenDurchsuchen(TListe& ergebnis, const TBinTreeNode* U, long double P,
                             long double w0);
    // U a quotient of polynomials without a zero of its denominator in the
    // interval: U(x) = w0 + k*P solved exactly for each k whose value U
    // takes there (false where U is no such quotient).
    bool periodenRationalDurchlaufen(TListe& ergebnis, const TBinTreeNode* U, long double P,
                                     long double w0);
    // After a search that gave up: error 190 and no solutions with an
    // interval, else a line that the solutions listed are not all.
    void periodenSucheAbgebrochenMelden();
    bool zulaessigerFaktor(const TBinTreeNode* n, int tiefe);

    TSortListe hilfOrdnungsliste;
    // The equation as it stood when solve began; only while solve runs.
    TBinTreeNode* alteGleichung = nullptr;
    // Call counter of the parameter branch.
    int aufrufeFormTerm = 0;
    // The search of periodic solutions: how deep searches are nested now,
    // the sub-equations of the outermost one so far, and whether a search
    // gave up in this solve (then every later search stops at once).
    int periodenSuchTiefe = 0;
    int periodenSuchGleichungen = 0;
    bool periodenSucheAbgebrochen = false;
    // The equations examined in this solve (see maxUntersuchteGleichungen),
    // and whether it ran past the bound (then every later examination
    // returns at once).
    int untersuchteGleichungen = 0;
    bool gleichungsGrenzeErreicht = false;

    // The line of the last periodischeLoesungenImIntervall that went through
    // the values of a rational inner term: which values it takes in the
    // interval and which k are solved; empty for every other way.
    std::string periodenWerteZeile;

    // --- equations with a parameter ----------------------------------------------------
    // The slots of one dispatcher run: what a recogniser found for its
    // solver. The run owns A, B, C, X and basis.
    struct TParameterFall {
        TBinTreeNode* A = nullptr;
        TBinTreeNode* B = nullptr;
        TBinTreeNode* C = nullptr;
        TBinTreeNode* X = nullptr;
        TBinTreeNode* basis = nullptr;
        long double E = 0;
        TKindOfFunction K = TKindOfFunction::keine;
        void freigeben();
    };
    void parameterFaktorLoesen(TBinTreeNode*& t);
    bool parameterVersuchNenner(TBinTreeNode*& t);
    bool parameterVersuchWurzel(TBinTreeNode*& t);
    void parameterTermLoesen(TBinTreeNode*& t, bool& geloest);
    void parameterTermVersuchen(TBinTreeNode*& t, bool& geloest);
    // The form number 0..12 of t = 0 (0: none); fills the slots of fall.
    int parameterFallBestimmen(TBinTreeNode*& t, TParameterFall& fall);
    // The equation links = rechts holds no solution variable.
    void parameterGleichungUntersuchen(const TBinTreeNode* t, const TBinTreeNode* links,
                                       const TBinTreeNode* rechts);
    char freieSubstitutionsVariable() const;
    // b holds exactly one variable, the parameter.
    bool nurParameter(const TBinTreeNode* b) const;
    // The forms 1, 2 and 4: linear, quadratic and power.
    bool linearerFaktor(const TBinTreeNode* n, TBinTreeNode*& k);
    bool potenzFaktor(const TBinTreeNode* n, TBinTreeNode*& k, long double& e, TBinTreeNode*& P);
    bool potenzSummandenSammeln(TBinTreeNode*& T, TBinTreeNode*& P, long double& e,
                                TBinTreeNode*& S);
    bool istLinearMitParameter(TBinTreeNode*& T, TBinTreeNode*& B, TBinTreeNode*& C);
    bool istPotenzgleichungMitParameter(TBinTreeNode*& T, TBinTreeNode*& X, long double& e);
    bool istQuadratischMitParameter(TBinTreeNode*& T, TBinTreeNode*& A, TBinTreeNode*& B,
                                    TBinTreeNode*& C);
    void loeseLinearMitParameter(const TBinTreeNode* T, TBinTreeNode*& B, TBinTreeNode*& C);
    void loesePotenzgleichungMitParameter(TBinTreeNode*& P, TBinTreeNode*& X, bool& geloest,
                                          long double e);
    void loeseQuadratischMitParameter(const TBinTreeNode* T, TBinTreeNode*& A, TBinTreeNode*& C,
                                      TBinTreeNode*& B);
    // The nesting limit of the form solvers: raises aufrufeFormTerm; false
    // (error 251 and its line) at the limit.
    bool formTiefeErhoehen();

    // The factor test shared by the forms: n itself matches (k := 1), or n
    // is a product and a walk down its left operands finds at some product
    // a matching operand whose partner is free; the free right operands
    // passed on the way are multiplied into k. Returns the matching operand
    // (k a new tree) or nullptr (k nullptr).
    const TBinTreeNode* faktorSuchen(const TBinTreeNode* n, TBinTreeNode*& k,
                                     const std::function<bool(const TBinTreeNode*)>& passt,
                                     bool linksZuerst);
    // The summand walk down the sum chain T: every summand for which nimm
    // returns a coefficient (a new tree, negated here for the right operand
    // of a difference) is added to S and replaced by 0 in T. True when
    // anything was taken.
    bool summandenSammeln(TBinTreeNode* T, TBinTreeNode*& S,
                          const std::function<TBinTreeNode*(const TBinTreeNode*)>& nimm);
    // A recogniser refuses: the nodes it collected are freed (and their
    // variables set to nullptr), and the kept copy K0 becomes T again.
    // Always false.
    bool formAblehnen(TBinTreeNode*& T, std::unique_ptr<TBinTreeNode>& K0,
                      std::initializer_list<TBinTreeNode**> gesammelt);
    // A1*P^u +- A2*P^v = 0 divided by P^u (Pt the text of P): the lines,
    // T := v-u and V := A1/A2, both simplified. Takes u, v, A1 and A2.
    void exponentenDifferenzBilden(const std::string& Pt, TBinTreeNode* u, TBinTreeNode* v,
                                   TBinTreeNode* A1, TBinTreeNode* A2, TBinTreeNode*& T,
                                   TBinTreeNode*& V);
    // The texts of paramLoesungsListe, and the list made of texts.
    std::vector<std::string> paramLoesungsTexte();
    void paramLoesungsTexteSetzen(const std::vector<std::string>& texte);
    // Multiplies out the products of T and makes it a left-nested sum
    // chain: partial factoring (e^(2*x)+a*(2*a-3*e^x)) hides summands from
    // the summand walk. False, with T as it was, when the multiplied-out
    // term would have more than maxArbeitsKnoten nodes: a sum that long is
    // not read as a quadratic or biquadratic form.
    bool summenketteBilden(TBinTreeNode*& T);
    // Solves the text (a term, = 0) through parameterTermVersuchen in this
    // tree, after simplifying it in a tree of its own.
    void textMitParameterLoesen(const std::string& term);
    // A numeric solution s of a substituted quadratic that is negative
    // while the back-substitution takes a root of even or broken index:
    // the line saying it is dropped; true then.
    bool negativeWurzelVerwerfen(const std::string& s, long double index);
    // The root of index e/2 of the text s (e = 4: sqrt) with its line; the
    // odd root of a negative number is written with the sign outside.
    // klammern: the line shows s in parentheses.
    std::string wurzelBilden(const std::string& s, long double e, bool klammern);
    // A*z^2+B*z+C = 0 for the substitution letter z: its lines, the p-q
    // formula; frees A, B and C. Returns the z-solutions and leaves
    // paramLoesungsListe empty.
    std::vector<std::string> substitutionsgleichungLoesen(char z, TBinTreeNode*& A,
                                                          TBinTreeNode*& C, TBinTreeNode*& B);

    // Form 3: biquadratic.
    long double hoechsterExponent(const TBinTreeNode* n);
    bool istBiquadratischMitParameter(TBinTreeNode*& T, TBinTreeNode*& A, long double& e,
                                      TBinTreeNode*& C, TBinTreeNode*& B);
    TBinTreeNode* quadratischenTermBilden(const TBinTreeNode* T, const TBinTreeNode* A,
                                          long double e, const TBinTreeNode* C,
                                          const TBinTreeNode* B);
    void loeseBiquadratischMitParameter(TBinTreeNode*& P, TBinTreeNode*& A, bool& geloest,
                                        long double e, TBinTreeNode*& C, TBinTreeNode*& B);
    // Solves T = root of every text of L (e the exponent of the
    // substitution); paramLoesungsListe receives the new solutions in the
    // reverse order of finding.
    // nurPositiv: T takes no negative values (an exponential), so the
    // negative root of an even exponent is left out.
    void ruecksubstituieren(const TBinTreeNode* T, const std::vector<std::string>& L,
                            long double e, bool nurPositiv = false);

    // Forms 8 and 9: function equations.
    bool funktionsFaktor(const TBinTreeNode* n, TBinTreeNode*& k, TKindOfFunction& K,
                         TBinTreeNode*& u);
    // A summand found by a collector of forms 8 and 9 with the kind
    // gefunden and the argument v (taken): false (v freed) when the kind
    // or the argument found so far differs; otherwise they are set.
    bool gleicheFunktion(TKindOfFunction gefunden, TBinTreeNode* v, TKindOfFunction& art,
                         TBinTreeNode*& u);
    // A factor test of forms 8 and 9: n is k*f(v) (or k*f(v)^2) with the
    // kind gefunden.
    using TFunktionsTest = std::function<bool(const TBinTreeNode* n, TBinTreeNode*& k,
                                              TKindOfFunction& gefunden, TBinTreeNode*& v)>;
    // The collector of forms 8 and 9: the whole side, or the summands, that
    // pass the test with one kind and one argument.
    bool funktionsSummandenSammelnMit(TBinTreeNode*& T, TBinTreeNode*& u, TKindOfFunction& art,
                                      TBinTreeNode*& S, const TFunktionsTest& test);
    bool funktionsSummandenSammeln(TBinTreeNode*& T, TBinTreeNode*& u, TKindOfFunction& K,
                                   TBinTreeNode*& S);
    bool istFunktionsgleichungMitParameter(TBinTreeNode*& T, TBinTreeNode*& A,
                                           TKindOfFunction& K, TBinTreeNode*& C);
    void loeseFunktionsgleichungMitParameter(TBinTreeNode*& u, TBinTreeNode*& A, bool& geloest,
                                             TKindOfFunction K, TBinTreeNode*& C);
    bool funktionsPotenz(const TBinTreeNode* n, TBinTreeNode*& u, long double& e,
                         TKindOfFunction& K);
    bool funktionsPotenzFaktor(const TBinTreeNode* n, TBinTreeNode*& k, long double& e,
                               TKindOfFunction& K, TBinTreeNode*& u);
    bool funktionsQuadratSummandenSammeln(TBinTreeNode*& T, TBinTreeNode*& u,
                                          TKindOfFunction& K, TBinTreeNode*& S);
    bool istQuadratischInFunktion(TBinTreeNode*& T, TBinTreeNode*& A, TKindOfFunction& K,
                                  TBinTreeNode*& C, TBinTreeNode*& B);
    void loeseQuadratischInFunktion(TBinTreeNode*& u, TBinTreeNode*& A, TKindOfFunction K,
                                    TBinTreeNode*& C, TBinTreeNode*& B);

    // Forms 5 to 7: exponential equations in the base b.
    bool exponentialFaktor(const TBinTreeNode* n, const TBinTreeNode* b, TBinTreeNode*& u,
                           TBinTreeNode*& k);
    bool exponentialSummandenSammeln(TBinTreeNode*& T, TBinTreeNode*& u, const TBinTreeNode* b,
                                     TBinTreeNode*& S);
    bool exponentenSubtrahieren(TBinTreeNode*& T, TBinTreeNode*& V, const TBinTreeNode* b);
    // b^E = V becomes E = ln(V)/ln(b); false (error 40) for a value that is
    // not positive.
    bool logarithmieren(const TBinTreeNode* E, TBinTreeNode*& V, const TBinTreeNode* b);
    bool istExponentialgleichungMitParameter(TBinTreeNode*& T, TBinTreeNode*& X,
                                             const TBinTreeNode* b);
    void loeseExponentialgleichungMitParameter(TBinTreeNode*& T, TBinTreeNode*& X,
                                               bool& geloest);
    bool exponentialVielfachesFaktor(const TBinTreeNode* n, const TBinTreeNode* b,
                                     long double& f, TBinTreeNode*& w, TBinTreeNode*& k);
    bool exponentialVielfacheSammeln(TBinTreeNode*& T, TBinTreeNode*& w, long double f,
                                     const TBinTreeNode* b, TBinTreeNode*& S);
    long double hoechsterExponentImExponenten(const TBinTreeNode* n);
    bool istQuadratischInExponential(TBinTreeNode*& T, TBinTreeNode*& A, const TBinTreeNode* b,
                                     TBinTreeNode*& C, TBinTreeNode*& B);
    // Forms 6 and 7: A*b^(e*w)+B*b^(e/2*w)+C with the factor e given.
    bool istBiquadratischInExponentialMit(TBinTreeNode*& T, TBinTreeNode*& A, long double e,
                                          const TBinTreeNode* b, TBinTreeNode*& C,
                                          TBinTreeNode*& B);
    bool istBiquadratischInExponential(TBinTreeNode*& T, TBinTreeNode*& A, long double& e,
                                       const TBinTreeNode* b, TBinTreeNode*& C,
                                       TBinTreeNode*& B);
    void loeseQuadratischInExponential(TBinTreeNode*& w, TBinTreeNode*& A, bool& geloest,
                                       const TBinTreeNode* b, TBinTreeNode*& C, TBinTreeNode*& B);
    // Solves b^(w) = s for every solution s of the quadratic in L.
    void exponentialRuecksubstitution(const TBinTreeNode* w, const TBinTreeNode* b,
                                      const std::vector<std::string>& L);
    void loeseBiquadratischInExponential(TBinTreeNode*& w, TBinTreeNode*& A, bool& geloest,
                                         long double e, const TBinTreeNode* b, TBinTreeNode*& C,
                                         TBinTreeNode*& B);

    // Forms 10 to 12: powers with a parameter exponent.
    bool parameterPotenz(const TBinTreeNode* n, TBinTreeNode*& P, TBinTreeNode*& m);
    bool parameterPotenzFaktor(const TBinTreeNode* n, TBinTreeNode*& k, TBinTreeNode*& m,
                               TBinTreeNode*& P);
    bool gleicheBasisExponentenSubtrahieren(TBinTreeNode*& T, TBinTreeNode*& P,
                                            TBinTreeNode*& V);
    // A summand found by a collector of forms 10 to 12 with the exponent e
    // and the base Q (both taken): false (both freed) when m or P is set
    // and differs; otherwise m and P are set the first time.
    bool gleicheParameterPotenz(TBinTreeNode* e, TBinTreeNode* Q, TBinTreeNode*& m,
                                TBinTreeNode*& P);
    bool parameterPotenzSummandenSammeln(TBinTreeNode*& T, TBinTreeNode*& S, TBinTreeNode*& m,
                                         TBinTreeNode*& P);
    bool parameterPotenzVielfachesFaktor(const TBinTreeNode* n, TBinTreeNode*& k,
                                         long double& f, TBinTreeNode*& m, TBinTreeNode*& P);
    bool parameterPotenzVielfacheSammeln(TBinTreeNode*& T, TBinTreeNode*& S, long double f,
                                         TBinTreeNode*& m, TBinTreeNode*& P);
    bool istParameterPotenzgleichung(TBinTreeNode*& T, TBinTreeNode*& A, TBinTreeNode*& C,
                                     TBinTreeNode*& m);
    bool istQuadratischInParameterPotenz(TBinTreeNode*& T, TBinTreeNode*& A, TBinTreeNode*& C,
                                         TBinTreeNode*& B, TBinTreeNode*& m);
    bool istBiquadratischInParameterPotenz(TBinTreeNode*& T, TBinTreeNode*& A, long double& e,
                                           TBinTreeNode*& C, TBinTreeNode*& B, TBinTreeNode*& m);
    // Forms 11 and 12: A*P^(e*m)+B*P^(e/2*m)+C with the factor e given.
    bool istBiquadratischInParameterPotenzMit(TBinTreeNode*& T, TBinTreeNode*& A, long double e,
                                              TBinTreeNode*& C, TBinTreeNode*& B,
                                              TBinTreeNode*& m);
    void loeseParameterPotenzgleichung(TBinTreeNode*& P, TBinTreeNode*& A, bool& geloest,
                                       TBinTreeNode*& C, TBinTreeNode*& m);
    void loeseBiquadratischInParameterPotenz(TBinTreeNode*& P, TBinTreeNode*& A, bool& geloest,
                                             long double e, TBinTreeNode*& C, TBinTreeNode*& B,
                                             TBinTreeNode*& m);
};
