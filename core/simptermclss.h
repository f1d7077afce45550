#pragma once

// The simplifying level of the term tree: algebraic simplification of the
// term held in the tree under six switches (TOption), the tests that decide
// what kind of term a subtree is (polynomial, rational, degree and leading
// coefficient), structural comparison and substitution of subtrees, and the
// display text of a simplified term.
//
// Node model: that of core/termclss.h. Every operation that may replace a
// subtree takes the node variable that holds it (the root field or a child
// field of the parent) as `TBinTreeNode*&` and writes the new subtree there;
// what it cuts away it frees.
//
// Switches: an operation that needs other switches for the time of its work
// saves the whole TOption record, sets what it needs and writes the saved
// record back before it returns.
//
// Errors: simpTermTreeError is this level's error in the chain of the term
// trees; once it is set, every guarded step of the simplifier is skipped and
// the passes stop. The first error met stays (a nested simplification inside
// a running one never clears it). Recursion over the tree is bounded: a term
// too deep for the simplifier ends with error 60.
//
// Repeatability: the pass limits are drawn from the platform's seedable
// generator (platform/random.h); a hard ceiling bounds every loop of passes.
//
// Work: one simplification, or one derivative with everything it
// simplifies, walks at most maxArbeitsSchritte frames on a term of at most
// maxArbeitsKnoten nodes; past either it ends with error 61 (the work limit). Steps known to change nothing in the state they run in (see
// TFixpunkt) are left out, and their random draws are made all the same, so
// that leaving them out changes no result.

#include "core/drawtermclss.h"
#include "core/toleranz.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class TImage;
// The exact coefficients of a polynomial (core/simptermclss_exakt.h).
struct TExakteKoeffizienten;

// The six switches of the simplifier, in this order.
struct TOption {
    // A power of a sum or difference with a positive integer exponent is
    // expanded binomially.
    bool binomAufloesen = false;
    // Read when false: the closing stage turns powers -1 into quotients
    // right after the passes (and brings the term to normal form there with
    // ausmultiplizieren); factoring out reduces integer coefficients only
    // when it is true.
    bool ergebnisTeilFaktorisieren = false;
    // sinh and cosh are replaced by their exponential form before the passes.
    bool hypErsetzen = false;
    // The sum rules use sin^2 + cos^2 = 1 and cosh^2 - sinh^2 = 1.
    bool trigPythagorasAnwenden = false;
    // Every quotient a/c is turned into the product a*c^(-1) before a walk.
    bool quotientInProduktVerwandeln = false;
    // Products of sums are multiplied out; rational results end in normal
    // form.
    bool ausmultiplizieren = false;
    bool operator==(const TOption&) const = default;
};

// Which powers with a negative exponent inQuotientenUmwandeln turns into
// quotients: only the exponent -1, also negative integers, any negative
// number.
enum class TExponentenTyp { minusEins, negativGanz, negativbeliebig };

class TSimpTermTree : public TDrawTermtree {
    friend struct TSimpTermTreePruefer; // test access to the loop state
public:
    // The deepest nesting of the simplifier's recursive walks (frames of
    // the walks of one call, nested simplifications included).
    static constexpr int maxRekursionsTiefe = 4 * maxTermTiefe;
    // Error of a term too deep for the simplifier (the term engine's number
    // and text).
    static constexpr int fehlerZuTief = 60;
    // Error of a simplification (or derivative) that reached the work
    // limit maxArbeitsSchritte.
    static constexpr int fehlerArbeitsGrenze = 61;
    // Error of ersetzen when a text it is given does not parse.
    static constexpr int fehlerErsetzungsTerm = 24;
    // Error of a fold of numbers other than 0 whose value lies below the
    // 80-bit range (10^(-5000), pi^(-20000)): its value is not 0, and no
    // leaf holds it. The scanner's text for a typed number beyond the range.
    // (A value beyond the range above is error 9.)
    static constexpr int fehlerBereich = 13;
    // No loop of passes runs more than this many passes.
    static constexpr int maxDurchlaeufe = 6;
    // The work one simplification (or one derivative, with every
    // simplification it begins) may do, counted in frames of the recursive
    // walks: past it the work ends with error 61 (fehlerArbeitsGrenze).
    // School terms need a few thousand frames, the slowest a few hundred
    // thousand.
    static constexpr std::uint64_t maxArbeitsSchritte = 30000000;
    // The work of a rearrangement tried on the way to a method (the parts
    // of a quadratic in an exponential, powers with equal exponents
    // combined): school terms need a few thousand frames. On a sum of a
    // thousand summands each such trial spent the whole work limit before
    // the solution ended with error 61.
    static constexpr std::uint64_t maxVersuchsSchritte = 3000000;
    // The largest term a simplification works on: one whose term has grown
    // past this many nodes before or after a pass ends with error 61 as
    // well, at once (the passes need work that grows with the square of the
    // term, and such growth is a blow-up: nested hyperbolic functions
    // written as powers of e, products of long sums multiplied out);
    // multiplying out, whose result the next steps factor again, may reach
    // twice as many on the way. A term given larger than a quarter of it
    // may grow to four times its size. The results of school terms pass
    // through a few hundred nodes at most.
    static constexpr int maxArbeitsKnoten = 1000;

    // An empty tree for the text s (build parses it) with the switches
    // pOption and the two pictures, which stay the caller's (either may be
    // nullptr).
    TSimpTermTree(const std::string& s, const TOption& pOption, TImage* pImageTree = nullptr,
                  TImage* pImageGraph2D = nullptr);
    ~TSimpTermTree() override;
    TSimpTermTree(const TSimpTermTree&) = delete;
    TSimpTermTree& operator=(const TSimpTermTree&) = delete;

    const char* className() const override { return "TSimpTermTree"; }

    // One work budget for a whole task that simplifies and solves on many
    // trees (a curve sketch: its zeros, extremes, inflection points, gaps
    // and limits): while the object lives, the outermost budget begun on
    // any tree of this thread may use no more frames than are left of
    // schritte, and the frames it used are taken from them when it ends.
    // Once they are spent, every simplification ends at once with error 61.
    // A nested one takes its frames from the one around it.
    class TAufgabenArbeit {
    public:
        explicit TAufgabenArbeit(std::uint64_t schritte)
            : aussen_(aufgabenRest_), anfang_(aussen_ != nullptr ? std::min(schritte, *aussen_) : schritte),
              rest_(anfang_)
        {
            aufgabenRest_ = &rest_;
        }
        ~TAufgabenArbeit()
        {
            aufgabenRest_ = aussen_;
            if (aussen_ != nullptr)
                *aussen_ -= std::min(*aussen_, anfang_ - rest_);
        }
        TAufgabenArbeit(const TAufgabenArbeit&) = delete;
        TAufgabenArbeit& operator=(const TAufgabenArbeit&) = delete;
        std::uint64_t rest() const { return rest_; }

    private:
        std::uint64_t* aussen_;
        std::uint64_t anfang_;
        std::uint64_t rest_;
    };
    // The frames left of the running TAufgabenArbeit; nullptr without one.
    static const std::uint64_t* aufgabenRest() { return aufgabenRest_; }

    // The frames of recursive walks counted since the outermost running (or
    // last) simplification or derivative began (see maxArbeitsSchritte).
    std::uint64_t arbeitsSchritte() const { return arbeitsSchritte_; }
    // Runs f with everything it simplifies under one work budget of at most
    // schritte frames (no more than maxArbeitsSchritte; a budget already
    // running keeps its count and the smaller limit): past it, or once the
    // term grows too large, the work ends with error 61. For callers that
    // begin work outside a simplification (a solve, a division) and must
    // answer in time.
    template <class F>
    void begrenztAusfuehren(std::uint64_t schritte, F&& f)
    {
        const std::uint64_t vorher = budgetSchritte_;
        budgetSchritte_ = std::min(vorher, schritte);
        {
            const TArbeitsBudget budget(*this);
            f();
        }
        budgetSchritte_ = vorher;
        arbeitsGrenzeSetzen();
    }
    // Runs f, which shares its work (TArbeitTeilen, as a solve does), with
    // at most schritte frames for it; unlike begrenztAusfuehren each
    // simplification in it keeps its own bound of the nodes.
    template <class F>
    void geteiltBegrenztAusfuehren(std::uint64_t schritte, F&& f)
    {
        const std::uint64_t vorher = budgetSchritte_;
        budgetSchritte_ = std::min(vorher, schritte);
        arbeitsGrenzeSetzen();
        f();
        budgetSchritte_ = vorher;
        arbeitsGrenzeSetzen();
    }
    // Runs f with at most schritte frames more than are counted when it
    // begins (see maxVersuchsSchritte): within a running budget or shared
    // count, which keeps its own limit as well; outside one, a budget of
    // its own (as begrenztAusfuehren).
    template <class F>
    void versuchBegrenztAusfuehren(std::uint64_t schritte, F&& f)
    {
        if (budgetLaeufe_ == 0 && arbeitGeteilt_ == 0)
            begrenztAusfuehren(schritte, std::forward<F>(f));
        else
            geteiltBegrenztAusfuehren(arbeitsSchritte_ + schritte, std::forward<F>(f));
    }

    TOption option;
    // While true (and the passes do not run backwards) the power rule
    // distributes a power with a number exponent over a product.
    bool drittesPotenzGesetzAnwenden = true;
    TError simpTermTreeError;

    // binomAufloesen, ergebnisTeilFaktorisieren, hypErsetzen,
    // trigPythagorasAnwenden, quotientInProduktVerwandeln, ausmultiplizieren.
    void setOption(bool b, bool e, bool h, bool tr, bool q, bool a);

    // A new tree of the decimal text of the term, with a deep copy of the
    // nodes, the variable values, the same pictures and switches; everything
    // else as after construction.
    TSimpTermTree* copy() const override;

    std::string ebenenFehlerText() const override;
    bool noError() const override
    {
        return TDrawTermtree::noError() && simpTermTreeError.number == 0;
    }
    void resetError() override;
    // The message of a simpTermTreeError number; empty for 0 and unknown
    // numbers.
    static std::string simpErrorText(int number);

    // --- simplification ----------------------------------------------------
    // Simplifies the whole term (both sides of a relation are brought to
    // T = 0 first). Test noError afterwards; read the result with getterm.
    void simplify();
    // Simplifies the subtree held in b in place. Called inside a running
    // simplification (by a rule) it keeps the errors and the loop state of
    // the running one, and does nothing while an error is pending.
    void simplify(TBinTreeNode*& b);
    // One bottom-up pass of the operator rules over b.
    void vereinfachen(TBinTreeNode*& b);

    // --- text of the term ------------------------------------------------------
    // The display text of the subtree b: negative integer powers as
    // quotients (inBruchUmwandeln), polynomials with their summands in
    // display order. The tree is not changed; empty text for nullptr.
    std::string getterm(const TBinTreeNode* b, bool inBruchUmwandeln,
                        TZahlDarstellung zahlDarstellung);
    std::string getterm(const TBinTreeNode* b, TZahlDarstellung zahlDarstellung);
    std::string getterm(TZahlDarstellung zahlDarstellung);
    std::string getterm(bool inBruchUmwandeln, TZahlDarstellung zahlDarstellung);
    // Every polynomial part of b (of the whole term) into display order.
    void umordnen(TBinTreeNode*& b);
    void umordnen();
    // The same for polynomials in the letter f whose coefficients hold other
    // letters.
    void umordnen(TBinTreeNode*& b, char f);
    void umordnen(char f);

    // --- classification and comparison -----------------------------------------
    // b is an expanded polynomial in at most one variable.
    bool isPolynom(const TBinTreeNode* b) const;
    bool isPolynom() const;
    // b is a polynomial in the letter f whose coefficients hold other letters.
    bool isParameterPolynom(const TBinTreeNode* b, char f) const;
    bool isParameterPolynom(char f) const;
    // Structure test: b is an integral rational term in at most one variable
    // (nothing is simplified).
    bool ganzRationalerTerm(const TBinTreeNode* b) const;
    bool ganzRationalerTerm() const;
    // b simplifies to a polynomial (a copy is simplified with binomial
    // expansion); when true, grad and koeff hold its degree and leading
    // coefficient (degree 0 and the value for a constant). The tree, its
    // switches and an error it held are unchanged; an error met while
    // simplifying the copy is set only when the tree had none.
    bool ganzRationalerTerm(const TBinTreeNode* b, std::int64_t& grad);
    bool ganzRationalerTerm(std::int64_t& grad);
    bool ganzRationalerTerm(const TBinTreeNode* b, std::int64_t& grad, long double& koeff);
    bool ganzRationalerTerm(std::int64_t& grad, long double& koeff);
    // b is a fraction of two polynomials: p/q, p*q^(-n) or q^(-n).
    bool gebrochenRationalerTerm(const TBinTreeNode* b);
    bool gebrochenRationalerTerm();
    bool gebrochenRationalerTerm(const TBinTreeNode* b, std::int64_t& zaehlerGrad,
                                 std::int64_t& nennerGrad);
    bool gebrochenRationalerTerm(std::int64_t& zaehlerGrad, std::int64_t& nennerGrad);
    bool gebrochenRationalerTerm(const TBinTreeNode* b, std::int64_t& zaehlerGrad,
                                 std::int64_t& nennerGrad, long double& koeffZaehler,
                                 long double& koeffNenner);
    bool gebrochenRationalerTerm(std::int64_t& zaehlerGrad, std::int64_t& nennerGrad,
                                 long double& koeffZaehler, long double& koeffNenner);
    // b is built from integral and fractional rational terms by + - * /.
    bool rationalerTerm(const TBinTreeNode* b);
    bool rationalerTerm();
    // b holds a power with an integer exponent from 2 to 9 whose base is not
    // a polynomial of degree 0 or 1.
    bool binomAufloesen(const TBinTreeNode* b);
    // A call of sin, cos, tan or cot occurs in b.
    bool trigonometrischerTerm(const TBinTreeNode* b) const;
    bool trigonometrischerTerm() const;
    // Structural equality: numbers and constants by value, the operands of
    // + and * also swapped.
    bool equal(const TBinTreeNode* b1, const TBinTreeNode* b2) const
    {
        // The kind of a node follows from its text: nodes of two kinds have
        // two texts, and are equal only as two numbers or constants of one
        // value (most comparisons of the rules end here).
        if (b1 != nullptr && b2 != nullptr && kind(b1) != kind(b2) &&
            !(zahlOderKonstanteArt(kind(b1)) && zahlOderKonstanteArt(kind(b2))))
            return false;
        return gleicheTeilbaeume(b1, b2);
    }
    // --- exact decisions on number leaves (core/simptermclss_exakt.cpp) ---------
    // A number leaf (not e or pi) is exact when its text, read with all its
    // digits, is its value: typed numbers and values folded from them. A
    // leaf that keeps a value computed from inexact data (1/3 with its
    // 80-bit value, a function value, a root) is not. Verdicts on exact
    // leaves are decided on their rational values; on any other number or
    // constant leaf by the relative rule of core/nullRegel.h, with
    // blattSchritte rounding steps on the size of the values compared: no
    // leaf is 0 but 0 itself.
    static constexpr long double blattSchritte = 4;
    bool exakteZahl(const TBinTreeNode* b) const;
    // b is a number or constant leaf of the value w (w taken as the exact
    // value of the 80-bit number: 0, 1, -1, 2 ...).
    bool zahlIst(const TBinTreeNode* b, long double w) const;
    // a and b are number or constant leaves of the same value (gegenzahl:
    // a is -b).
    bool gleicheZahlen(const TBinTreeNode* a, const TBinTreeNode* b,
                       bool gegenzahl = false) const;
    // The order of the values of two number or constant leaves: -1, 0
    // (the same value, as gleicheZahlen) or 1; 2 when one is not such a
    // leaf.
    int zahlenVergleichen(const TBinTreeNode* a, const TBinTreeNode* b) const;
    // An order of number or constant leaves for sorting (it decides no
    // verdict): by 80-bit value, of one value the exact leaves first, by
    // their exact values; -1, 0 or 1 (0 also when one is no such leaf).
    int zahlenOrdnung(const TBinTreeNode* a, const TBinTreeNode* b) const;
    // The same as gleicheZahlen for leaves given by their texts, values
    // and marks (TTermTree::ungenauMarkiert).
    static bool gleicheZahlWerte(const std::string& text1, long double wert1, bool ungenau1,
                                 const std::string& text2, long double wert2, bool ungenau2);
    // The leaf of a op c for two number or constant leaves a and c (op one
    // of + - * / ^), folded as zahlenVerknuepfen folds it, exactly for
    // exact leaves; nullptr where the fold is not defined or overflows
    // (no error is set).
    TBinTreeNode* zahlVerknuepft(const TBinTreeNode* a, const char* op, const TBinTreeNode* c);
    // A new leaf of -a for the number leaf a (its digits and its exactness
    // kept).
    TBinTreeNode* gegenzahlBlatt(const TBinTreeNode* a);

    // Replaces every subtree of b equal to the term alt by the term neu. When
    // alt or neu does not parse, nothing is replaced, simpTermTreeError is
    // 24 and the result is false.
    bool ersetzen(TBinTreeNode*& b, const std::string& alt, const std::string& neu);
    bool ersetzen(const std::string& alt, const std::string& neu);

    // --- rewriting of roots, tangents and powers -----------------------------
    // sqrt(t) becomes t^(1/2) (or t^0,5), sqrt(u^(2k)) abs(u^k), sqrt3(u)
    // u^(1/3) for a number or u >= 0 by its form; true when b was such a call.
    bool wurzelErsetzen(TBinTreeNode*& b, bool exponentAlsBruch);
    // tan, cot, tanh, coth become quotients of sine and cosine.
    void tangensErsetzen(TBinTreeNode*& b);
    void cotangensErsetzen(TBinTreeNode*& b);
    void tangensHypErsetzen(TBinTreeNode*& b);
    void cotangensHypErsetzen(TBinTreeNode*& b);

    // --- fractions ---------------------------------------------------------------
    void inQuotientenUmwandeln(TBinTreeNode*& b, TExponentenTyp typ);
    void inQuotientenUmwandeln(TExponentenTyp typ);
    // A new tree for the common denominator of the fractions in b (the
    // caller owns it); nullptr when no denominator holds a variable.
    TBinTreeNode* gemeinsamerNenner(const TBinTreeNode* b);
    // Multiplies every summand of b by mul (taken over) and simplifies it.
    void multiplizieren(TBinTreeNode*& b, TBinTreeNode* mul);
    // b as one fraction over a common denominator; true when it did so or
    // when b already is a quotient.
    bool inEinenBruchUmgewandelt(TBinTreeNode*& b, bool vorherVereinfachen);
    bool inEinenBruchUmgewandelt(bool vorherVereinfachen);
    void setzeNennerAufEins(TBinTreeNode*& b);

    // --- association and normal form --------------------------------------------
    void assOrdVer(TBinTreeNode*& b);
    void assOrdVer();
    void aufNormalform(TBinTreeNode*& b);
    void aufNormalform();

    // --- node arithmetic -------------------------------------------------------
    // A new leaf with the general text of e.
    TBinTreeNode* extendKnoten(long double e);
    // The same leaf outside a tree (from the general allocator).
    static TBinTreeNode* zahlBlatt(long double e);

protected:
    // A flat picture of a subtree (see below).
    class TAbbild;

    // simplify remembers its own results too (see TTeilergebnis), for a
    // caller that simplifies the same terms in many of its steps (the
    // antiderivative); for others looking them up costs more than it saves.
    bool ganzeVereinfachungenMerken = false;
    // Off only in the tests that compare with and without remembering
    // results (TTeilergebnis).
    bool teilergebnisseNutzen = true;

public:
    // A number folded from exact leaves whose value no leaf holds (a
    // quotient or power of a typed number of more digits than 80 bits
    // hold: 1/1,00000000000000000002, sqrt(1,00000000000000000002), and the
    // square root of every exact number) stays a quotient of two exact
    // leaves, or the power, instead of becoming its 80-bit value, which
    // may be 1; quotients of short numbers (1/3) fold as they do
    // everywhere. For the antiderivative of an integrand
    // with such numbers, whose factors must not be rounded away; off
    // everywhere else, where the 80-bit values are shown rounded.
    bool genaueQuotienten = false;
    // Set by the caller on the tree of an answer to a term typed with
    // numbers that 80 bits do not hold (the antiderivative of
    // 1,00000000000000000003/(1,00000000000000000002*x^2+...)): a computed
    // leaf is written with all its digits, as the typed ones are, not
    // rounded once beyond 30 digits, which would give another term than the
    // one computed.
    bool gerechneteZiffernGanz = false;
    bool gerechneteZiffernZeigen() const override { return gerechneteZiffernGanz; }

protected:

    // The counters of what a step can depend on besides its subtree and
    // the switches: random draws, unreine steps (see unreineSchritte_),
    // readings of the direction. Equal stands before and after a call mean
    // that the call depended on nothing else, so a second call on the same
    // subtree under the same switches gives the same result.
    struct TReinheitsStand {
        std::uint64_t zuege = 0;
        std::uint64_t unrein = 0;
        std::uint64_t richtung = 0;
        bool operator==(const TReinheitsStand&) const = default;
    };
    TReinheitsStand reinheitsStand() const { return {zuege_, unreineSchritte_, richtungGelesen_}; }
    // The direction the last loop of passes left, which the rules of a
    // single pass (vereinfachen) read afterwards.
    bool richtungNachLauf() const { return rueckwaerts; }

    // While an object of this class lives (nested ones share it), getterm
    // remembers the texts it made of larger subtrees outside any
    // simplification and gives them again for the same subtree in the same
    // state, with the random draws the conversions made; the texts are
    // forgotten when the outermost one ends. For callers that show the same
    // term many times (the worked steps of the solver).
    class TAnzeigenMerken {
    public:
        explicit TAnzeigenMerken(TSimpTermTree& baum) : baum_(baum) { ++baum_.anzeigenMerken_; }
        ~TAnzeigenMerken()
        {
            if (--baum_.anzeigenMerken_ == 0) {
                baum_.anzeigen_.clear();
                baum_.naechsteAnzeige_ = 0;
            }
        }
        TAnzeigenMerken(const TAnzeigenMerken&) = delete;
        TAnzeigenMerken& operator=(const TAnzeigenMerken&) = delete;

    private:
        TSimpTermTree& baum_;
    };

    // ===== helpers shared by the simplifier's files ==========================
    // Counts the frames of a recursive walk; a walk that goes deeper than
    // maxRekursionsTiefe sets error 60 and must return at once:
    //     const TTiefe tiefe(*this);
    //     if (tiefe.zuTief()) return;
    // The frames also count as the work of a simplification (see
    // maxArbeitsSchritte): while one runs, a walk past its budget, or after
    // the term has grown too large (maxArbeitsKnoten), ends in the same
    // way, with error 61.
    class TTiefe {
    public:
        explicit TTiefe(TSimpTermTree& baum) : baum_(baum)
        {
            ++baum_.rekursionsTiefe_;
            ++baum_.arbeitsSchritte_;
        }
        ~TTiefe() { --baum_.rekursionsTiefe_; }
        TTiefe(const TTiefe&) = delete;
        TTiefe& operator=(const TTiefe&) = delete;
        bool zuTief() const
        {
            if (baum_.rekursionsTiefe_ > maxRekursionsTiefe) {
                baum_.simpFehlerSetzen(fehlerZuTief);
                return true;
            }
            if (baum_.arbeitsSchritte_ <= baum_.arbeitsGrenze_)
                return false;
            baum_.simpFehlerSetzen(fehlerArbeitsGrenze);
            return true;
        }

    private:
        TSimpTermTree& baum_;
    };

    // noError, asked without the classes derived from this one while a
    // simplification runs: it began by clearing the errors of every level,
    // and only the derived classes' own code, which never runs inside it,
    // sets theirs.
    bool fehlerfrei() const
    {
        return abgeleiteteOhneFehler_ > 0 ? TSimpTermTree::noError() : noError();
    }
    // Marks the errors of the derived classes as clear for the lifetime of
    // the object where noError holds when it begins (see fehlerfrei), for
    // the operations that callers begin outside a simplification.
    class TFehlerfreiPruefen {
    public:
        explicit TFehlerfreiPruefen(TSimpTermTree& baum)
            : baum_(baum), gesetzt_(baum.abgeleiteteOhneFehler_ == 0 && baum.noError())
        {
            if (gesetzt_)
                ++baum_.abgeleiteteOhneFehler_;
        }
        ~TFehlerfreiPruefen()
        {
            if (gesetzt_)
                --baum_.abgeleiteteOhneFehler_;
        }
        TFehlerfreiPruefen(const TFehlerfreiPruefen&) = delete;
        TFehlerfreiPruefen& operator=(const TFehlerfreiPruefen&) = delete;

    private:
        TSimpTermTree& baum_;
        bool gesetzt_;
    };
    // The tree is sound: no cancel, no error on any level. Guarded steps
    // run only then.
    bool gesund() const { return !cancel && fehlerfrei(); }
    // Sets simpTermTreeError to number unless an error is already set there.
    void simpFehlerSetzen(int number);
    // While a budget runs: b has more nodes than the term may grow to
    // (maxArbeitsKnoten). Error 61 is set then, and the budget counts as
    // spent: every walk after it ends at once (also after a step that
    // drops the errors of its copies).
    bool zuGross(const TBinTreeNode* b);
    void zuGrossMelden();

    // Puts the work of a simplification or derivative under the budget
    // maxArbeitsSchritte for the lifetime of the object; the outermost one
    // starts the count, nested ones share it.
    class TArbeitsBudget {
    public:
        explicit TArbeitsBudget(TSimpTermTree& baum) : baum_(baum)
        {
            if (baum_.budgetLaeufe_++ == 0) {
                if (baum_.arbeitGeteilt_ == 0) {
                    baum_.arbeitsSchritte_ = 0;
                    baum_.aufgabeBeginnen();
                }
                baum_.zuGrossGewesen_ = false;
                baum_.knotenGrenzeSetzen();
            }
            baum_.arbeitsGrenzeSetzen();
        }
        ~TArbeitsBudget()
        {
            if (--baum_.budgetLaeufe_ == 0 && baum_.arbeitGeteilt_ == 0)
                baum_.aufgabeEnden();
            baum_.arbeitsGrenzeSetzen();
        }
        TArbeitsBudget(const TArbeitsBudget&) = delete;
        TArbeitsBudget& operator=(const TArbeitsBudget&) = delete;

    private:
        TSimpTermTree& baum_;
    };

    // One count of the frames for the lifetime of the object (the
    // outermost starts it), for every simplification begun in it and for
    // the walks between them: a task that simplifies again and again, and
    // parts of its equation outside a simplification, as solving does,
    // stays within maxArbeitsSchritte as a whole. Unlike TArbeitsBudget,
    // each simplification keeps its own bound of the nodes, so that what a
    // single one may do is not changed.
    class TArbeitTeilen {
    public:
        explicit TArbeitTeilen(TSimpTermTree& baum) : baum_(baum)
        {
            if (baum_.arbeitGeteilt_++ == 0 && baum_.budgetLaeufe_ == 0) {
                baum_.arbeitsSchritte_ = 0;
                baum_.aufgabeBeginnen();
            }
            baum_.arbeitsGrenzeSetzen();
        }
        ~TArbeitTeilen()
        {
            if (--baum_.arbeitGeteilt_ == 0 && baum_.budgetLaeufe_ == 0)
                baum_.aufgabeEnden();
            baum_.arbeitsGrenzeSetzen();
        }
        TArbeitTeilen(const TArbeitTeilen&) = delete;
        TArbeitTeilen& operator=(const TArbeitTeilen&) = delete;

    private:
        TSimpTermTree& baum_;
    };

    // New nodes over the given subtrees (taken over).
    // Their blocks come from the tree's node store.
    TBinTreeNode* knotenBauen(TBinTreeNode* l, const std::string& text, TBinTreeNode* r);
    TBinTreeNode* blattBauen(const std::string& text);
    // A new call of f with the argument (taken over).
    TBinTreeNode* aufrufBauen(TKindOfFunction f, TBinTreeNode* argument);
    // A deep copy; nullptr for nullptr.
    static TBinTreeNode* teilbaumKopie(const TBinTreeNode* b);
    // Replaces the token of b by text.
    static void tokenSetzen(TBinTreeNode* b, const std::string& text);
    // b is a call of the function kof.
    bool istFunktion(const TBinTreeNode* b, TKindOfFunction kof) const
    {
        return b != nullptr && kind(b) == TKindOfToken::klammerauf &&
               kindOfFunction(b->left) == kof;
    }

    // Tolerance tests on values, the rules of core/toleranz.h: epsilon 0
    // means the default tolerance, any other value |a - b| <= epsilon
    // (isZero: |a| <= epsilon). compareValue: -1, 0 (within epsilon) or 1.
    // The simplifier itself decides with the exact tests on leaves above
    // (exakteZahl, zahlIst, gleicheZahlen, zahlenVergleichen); these stay
    // for the callers that still compare 80-bit values.
    static bool sameValue(long double a, long double b, long double epsilon = 0)
    {
        return toleranz::gleich(a, b, epsilon);
    }
    static bool isZero(long double a, long double epsilon = 0)
    {
        return toleranz::istNull(a, epsilon);
    }
    static int compareValue(long double a, long double b, long double epsilon = 0)
    {
        return toleranz::vergleiche(a, b, epsilon);
    }

    // Simplifies the subtree b inside another operation: an earlier error
    // stays (nothing is done while one is pending), and the loop state of a
    // running simplification (rueckwaerts, schleifenDurchlauf, cancel) is
    // restored afterwards. simplify(b) called inside a running
    // simplification or walk comes here.
    void teilbaumVereinfachen(TBinTreeNode*& b);

    // ===== simplifier frame ====================================================
    // True when b stands in its final order already (multiplied out at once).
    bool vollstaendigVereinfachen(TBinTreeNode*& b);
    // bild: a picture of b as it stands (or nullptr).
    // True when b is known to be as pictured afterwards.
    bool vereinfachungsDurchlauf(TBinTreeNode*& b, const TAbbild* bild = nullptr);
    void durchlaufSchritte(TBinTreeNode*& b);
    void ordnenUndAusklammern(TBinTreeNode*& b);
    // The same with a picture of b taken here: true when b is known to be
    // as pictured afterwards (bild then pictures b as it stands).
    bool ordnenUndAusklammern(TBinTreeNode*& b, TAbbild& bild);
    void rechtsAssoziierenOrdnen(TBinTreeNode*& b, bool ausklammern);
    void summandenUmkehren(TBinTreeNode*& n);
    void parameterSummandenUmkehren(TBinTreeNode*& n, char f);

    // ===== node arithmetic and tree operations ============================
    // The kinds of a number or constant, whose nodes equal compares by value.
    static bool zahlOderKonstanteArt(TKindOfToken k)
    {
        return k == TKindOfToken::ganzeZahl || k == TKindOfToken::kommaZahl ||
               k == TKindOfToken::konstante;
    }
    // equal, without the test of the kinds.
    bool gleicheTeilbaeume(const TBinTreeNode* b1, const TBinTreeNode* b2) const;
    // Folds the operator node b with two number (or e, pi) operands into the
    // leaf of its value; errors 1, 4, 9, 12 leave b unchanged.
    void zahlenVerknuepfen(TBinTreeNode*& b);
    // (Exact data are folded exactly; only values made of inexact data,
    // which may have passed through the 15 digits of a text, are rounded
    // so.)
    // x, or the integer within 1e-13 of it; below 1 the tolerance is
    // 1e-13*groesse (the size of the value, or of the operands it came
    // from), so that no small value becomes 0 and no value becomes 0
    // unless it is a rounding error of the operands.
    long double ganzzahlRunden(long double x) const;
    long double ganzzahlRunden(long double x, long double groesse) const;
    // A new leaf of the value w computed from inexact data: its 80-bit
    // value is kept and it is marked inexact.
    TBinTreeNode* ungenauesBlatt(long double w);
    // zahlenVerknuepfen for two exact leaves; false (b unchanged, no error)
    // when an operand is inexact or the power has no exact value here.
    bool zahlenExaktVerknuepfen(TBinTreeNode*& b);
    // Whether the fold of a op c sets an error (an overflow).
    bool zahlUeberlauf(const TBinTreeNode* a, const char* op, const TBinTreeNode* c);
    void durchBlattErsetzen(TBinTreeNode*& b, const std::string& str);
    void linkenTeilbaumHochziehen(TBinTreeNode*& b);
    void rechtenTeilbaumHochziehen(TBinTreeNode*& b);
    void linkenLinkenEnkelHochziehen(TBinTreeNode*& b);
    void rechtenRechtenEnkelHochziehen(TBinTreeNode*& b);
    void rechtenLinkenEnkelHochziehen(TBinTreeNode*& b);
    void vertauschen(TBinTreeNode*& b1, TBinTreeNode*& b2);
    // No variable and no function name in b; true for nullptr.
    bool ohneVariable(const TBinTreeNode* b) const;
    // s := the token of b without the sign of a negative number.
    void betragText(const TBinTreeNode* b, std::string& s) const;
    // The negative number leaf b loses its sign: its token becomes
    // betragText, and a value kept with the leaf (zahlWertMerken) changes
    // its sign with it.
    void vorzeichenEntfernen(TBinTreeNode* b);
    // The leftmost factor of the product chain b when it is a negative
    // number, else nullptr.
    TBinTreeNode* negativerFaktor(TBinTreeNode* b) const;
    // b is (a*c)^e with e not an integer: a and c are not both known to be
    // non-negative and neither is positive (a positive number or a power of
    // one; a^e*c^e would lose the points where a and c are both negative),
    // or a factor of a equals a factor of c.
    bool potenzNichtVerteilbar(const TBinTreeNode* b) const;
    // u has no negative value wherever it is defined, by its form alone: a
    // number >= 0 or positive constant, abs, sqrt, cosh, a power with an
    // even or non-integer exponent or a non-negative base, a sum, product,
    // quotient or sqrt3 of such. False where that is not plain to see.
    bool nichtNegativ(const TBinTreeNode* u) const;
    // The factors of the product b, the numerators and denominators of its
    // quotients included (b itself when it is neither).
    void faktorenSammeln(const TBinTreeNode* b, std::vector<const TBinTreeNode*>& faktoren) const;
    // (a*c)^n becomes a^n*c^n unless potenzNichtVerteilbar.
    void potenzVerteilenKnoten(TBinTreeNode*& b);
    // a^n*c^m becomes (a*c)^m.
    void potenzenZusammenfassenKnoten(TBinTreeNode*& b);

    // ===== rules for sums and differences =====================================
    void summeVereinfachen(TBinTreeNode*& b);
    void differenzVereinfachen(TBinTreeNode*& b);
    // The rules both begin with: a negative number on the right turns b's
    // operator into gegenOperator and drops its sign, and two numbers are
    // folded. True when one of them applied.
    bool zahlenInSummeOderDifferenz(TBinTreeNode*& b, const char* gegenOperator);
    // The rules both share once the simpler ones did not apply; N is the
    // negative factor of the right operand (or nullptr), summe tells b's
    // operator.
    void summeOderDifferenzAbschliessen(TBinTreeNode*& b, TBinTreeNode* N, bool summe);
    void gleicheBasisZusammenfassen(TBinTreeNode*& b);
    void bruchZusammenfassen(TBinTreeNode*& b);

    // ===== rules for products and quotients =================================
    void produktVereinfachen(TBinTreeNode*& b);
    void quotientVereinfachen(TBinTreeNode*& b);
    void potenzenImProduktVereinfachen(TBinTreeNode*& b);
    // x*x^n, x^n*x and x^a*x^c: the power p (b->left or b->right) takes
    // the exponent summand+n (summand 1, or a copy of a) and b's place; b
    // and its other operand are freed.
    void potenzNimmtProduktAuf(TBinTreeNode*& b, TBinTreeNode*& p, TBinTreeNode* summand);
    // b is (c*u) * w^n, or (u*c) * w^n when gleicherRechts is false, where
    // u * w^n is w^(summand+n) (u is w itself with summand 1, or the cube of
    // the cube root w with summand 3): b becomes c * w^(summand+n), u freed.
    void faktorBleibtVorPotenz(TBinTreeNode*& b, bool gleicherRechts, const char* summand);
    // l and r: the values of the numeric left factor and of the numeric left
    // operand of the right factor.
    void zahlfaktorenZusammenfassen(TBinTreeNode*& b, long double l, long double r);
    void kehrwertKoeffizientKuerzen(TBinTreeNode*& b);

    // ===== rules for powers ===================================================
    void potenzVereinfachen(TBinTreeNode*& b);
    void ePotenzVereinfachen(TBinTreeNode*& b);
    void potenzMitLnExponent(TBinTreeNode*& b);
    void binomischeFormelnAnwenden(TBinTreeNode*& b);
    void binomEntwickeln(TBinTreeNode*& b);

    // ===== rules for function calls ==========================================
    // A domain error of the numeric evaluation of a call clears only the
    // error that evaluation set (an earlier error stays).
    void funktionVereinfachen(TBinTreeNode*& b);
    void umkehrfunktionAufheben(TBinTreeNode*& b, TKindOfFunction innen);
    // f(g(u)) for an arc or area function f of its own function g: u, or
    // abs(u) for arcosh(cosh(u)), where that holds for every u the call is
    // defined for; otherwise the call stays.
    void umkehrungAufheben(TBinTreeNode*& b, TKindOfFunction f);
    void funktionswertBerechnen(TBinTreeNode*& b);
    void lnVereinfachen(TBinTreeNode*& b);
    void betragVereinfachen(TBinTreeNode*& b);

    // ===== rewriting of roots, tangents and powers ===========================
    void wurzelEinsetzen(TBinTreeNode*& b);
    // str "tan" or "tanh".
    // paareMoeglich false: b is known to hold no sine, cosine or hyperbolic
    // sine or cosine.
    void tangensEinsetzen(TBinTreeNode*& b, const std::string& str, bool paareMoeglich = true);
    void tangensEinsetzenWalk(TBinTreeNode*& b, const std::string& str, bool assoziieren);
    // str "cot" or "coth".
    void cotangensEinsetzen(TBinTreeNode*& b, const std::string& str, bool paareMoeglich = true);
    void cotangensEinsetzenWalk(TBinTreeNode*& b, const std::string& str);
    // b holds the two calls whose quotient str puts together.
    bool tangensPaarMoeglich(const TBinTreeNode* b, const std::string& str) const;
    void potenzVerteilen(TBinTreeNode*& b);
    void potenzenZusammenfassen(TBinTreeNode*& b);

    // ===== fractions ==============================================================
    void inProduktUmwandeln(TBinTreeNode*& b, bool ordnen);
    // True when D is covered by N; otherwise P is the missing part (a new
    // tree, the caller owns it) or nullptr when all of D is missing.
    bool nennerAufnehmen(const TBinTreeNode* D, const TBinTreeNode* N, TBinTreeNode*& P);

    // ===== Pythagorean and hyperbolic identities ==============================
    bool istQuadratEinerFunktion(const TBinTreeNode* b, std::string& name) const;
    bool istPythagorasPaar(const TBinTreeNode* A, const TBinTreeNode* B,
                           bool& trigonometrisch) const;
    bool istSinusKosinusPaar(const TBinTreeNode* A, const TBinTreeNode* B) const;
    bool istSinusHypKosinusHypPaar(const TBinTreeNode* A, const TBinTreeNode* B) const;
    // summe: b is a sum (else a difference).
    void pythagorasZusammenfassen(TBinTreeNode*& b, bool summe);
    void pythagorasNegativ(TBinTreeNode*& b, bool summe);
    // True when the pattern was recognised (whether or not b changed).
    bool pythagorasMitEins(TBinTreeNode*& b, bool summe);
    void pythagorasMitQuotienten(TBinTreeNode*& b);
    void hyperbelfunktionenErsetzen(TBinTreeNode*& b);

    // ===== association ==========================================================
    void linksAssoziieren(TBinTreeNode*& b);
    void rechtsAssoziierenVereinfachen(TBinTreeNode*& b, bool ausklammern);
    // One step of rechtsAssoziierenVereinfachen at b (the rotation there and
    // the walks down both operands), not looked up.
    void rechtsAssoziierenSchritt(TBinTreeNode*& b, bool ausklammern);

    // ===== canonical operand order ================================================
    void operandenOrdnen(TBinTreeNode*& b);
    bool kommtVor(const TBinTreeNode* x, const TBinTreeNode* y, int tiefeX, int tiefeY);
    bool potenzVorProdukt(const TBinTreeNode* p, const TBinTreeNode* m, int tiefeP, int tiefeM);

    // ===== multiplying out and factoring out ========================================
    // While a budget runs, a term that grows too large (see zuGross) ends
    // with error 61 as soon as it does.
    void produkteAusmultiplizieren(TBinTreeNode*& b);
    void produkteAusmultiplizierenWalk(TBinTreeNode*& b);
    void gemeinsameFaktorenAusklammern(TBinTreeNode*& b);
    // F: the common factor (a new tree, nullptr when there is none).
    void gemeinsameFaktorenSuchen(TBinTreeNode* b, TBinTreeNode*& F);

    // ===== collecting like terms ==========================================
    // Every sum in b that holds two summands with the same power product,
    // or a summand that is not one (a power of a product, a base twice), is
    // written anew as its sparse polynomial; any other sum is left as it is.
    void gleicheGliederSammeln(TBinTreeNode*& b);
    // With multiplying out (and no factoring of the result): a term built
    // from numbers and variables by + - * and positive integer powers
    // becomes its multiplied-out polynomial at once, read as a sparse
    // polynomial; true when it did so (or set an overflow error). In any
    // other term, every largest such part with many monomials does.
    bool polynomDirektAusmultiplizieren(TBinTreeNode*& b);
    void polynomTeileAusmultiplizieren(TBinTreeNode*& b);
    // A quotient p/q of polynomials in one variable whose denominator is
    // long is brought to its final form at once: numerator and denominator
    // multiplied out. True when it did so.
    bool quotientDirektBilden(TBinTreeNode*& b);
    // At most how many monomials b has when it has the form of such a
    // polynomial; otherwise 0, and its largest parts that have it are
    // multiplied out where they are long.
    std::int64_t polynomTeileWalk(TBinTreeNode*& b);
    // b becomes its polynomial when it is one with at least abMonomen
    // monomials or abKnoten nodes; true when it did so (or set a range
    // error).
    bool polynomErsetzen(TBinTreeNode*& b, std::size_t abMonomen, int abKnoten);
    // Where polynomErsetzen(b, direktAbMonomen, direktAbKnoten) would make
    // b a long polynomial in one variable (at least gradDirektAbMonomen
    // monomials, without an error): its degree and leading coefficient as
    // gradLesen reads them from the polynomial built, without building it
    // (the tree of a thousand long coefficients costs more than the product
    // itself). False, and grad and koeff unchanged, for any other b.
    bool langesPolynomGrad(const TBinTreeNode* b, std::int64_t& grad, long double& koeff);
    // The sum of the monomials (an exponent for every variable, by their
    // coefficients; none of them 0), the lexicographic order of the
    // variables' names, the highest powers first, or the lowest first
    // (aufsteigend); the leaf 0 for none.
    // exakt: the exact coefficients, one for each monomial as given (their
    // 80-bit values in monome); ungenau: the coefficients are made of
    // inexact data. nullptr (and the error of bereichsFehler set) when an
    // exact coefficient lies beyond the 80-bit range or below it.
    TBinTreeNode* polynomBauen(std::vector<std::pair<std::vector<std::int32_t>, long double>>& monome,
                               const std::vector<std::string>& variablen, bool aufsteigend,
                               const TExakteKoeffizienten* exakt = nullptr, bool ungenau = false);
    // koeff times the powers of the variables, in the order given.
    TBinTreeNode* monomBauen(const std::vector<std::int32_t>& e, long double koeff,
                             const std::vector<std::string>& variablen,
                             const std::vector<std::size_t>& reihenfolge);
    // The leaf koeffBlatt (taken over; nullptr for the coefficient 1) times
    // the powers.
    TBinTreeNode* monomBauen(const std::vector<std::int32_t>& e, TBinTreeNode* koeffBlatt,
                             const std::vector<std::string>& variablen,
                             const std::vector<std::size_t>& reihenfolge);
    // With switches that do not multiply out at once: a long sum of
    // monomials in variables (numbers, variables and their positive integer
    // powers, multiplied), or a monomial times such a sum, becomes the
    // product of the factor all its summands share and the collected sum
    // of the rest, at once. The passes would collect and factor it
    // neighbour by neighbour, with work that grows with the cube of its
    // length. True when it did so (or set an overflow error).
    bool summeDirektSammeln(TBinTreeNode*& b);
    // Off only in the tests that compare the sums taken at once with the
    // way through the passes.
    bool summenDirekt = true;

    // A flat picture of a subtree as it stands, for the loops that compare a
    // tree with its forms one, two and three passes before: equal(picture,
    // tree) answers what equal(copy, tree) answers for a copy taken at the
    // same moment, without building and freeing the copy. The picture of
    // nullptr is empty.
    class TAbbild {
    public:
        void aufnehmen(const TSimpTermTree& baum, const TBinTreeNode* b);
        bool gleich(const TSimpTermTree& baum, const TBinTreeNode* b) const;
        // b has exactly the texts and the shape of the picture.
        bool identisch(const TBinTreeNode* b) const;
        // The two pictures show the same texts in the same shape.
        bool gleicheForm(const TAbbild& anderes) const;
        std::uint64_t schluessel() const { return schluessel_; }
        std::size_t knoten() const { return eintraege_.size(); }

    private:
        struct TEintrag {
            // the bytes of a text of at most 8 (the rest zero); a longer
            // text stands in texte_ from textAnfang
            std::uint64_t wort = 0;
            std::uint32_t textLaenge = 0;
            std::uint32_t textAnfang = 0;
            std::int32_t links = -1;
            std::int32_t rechts = -1;
            bool zahlOderKonstante = false;
            // + or *: the operands may be compared crosswise
            bool vertauschbar = false;
            // the value when the node is a number or constant
            long double zahl = 0;
            // a constant, or a number leaf marked inexact
            bool ungenau = false;
        };
        static constexpr std::size_t kurzerText = 8;
        // The bytes of a text of at most eight, the first one lowest, the
        // rest zero.
        static std::uint64_t kurzesWort(const std::string& text)
        {
            std::uint64_t w = 0;
            for (std::size_t i = text.size(); i-- > 0;)
                w = w << 8 | static_cast<unsigned char>(text[i]);
            return w;
        }
        // The text of kurzesWort back.
        static std::string kurzerTextVon(std::uint64_t w, std::uint32_t laenge)
        {
            std::string text(laenge, '\0');
            for (std::uint32_t i = 0; i < laenge; ++i, w >>= 8)
                text[i] = static_cast<char>(w & 0xffu);
            return text;
        }
        // b is not nullptr
        void eintragen(const TSimpTermTree& baum, const TBinTreeNode* b);
        // The text of entry e is text.
        bool gleicherText(const TEintrag& e, const std::string& text) const
        {
            if (text.size() != e.textLaenge)
                return false;
            if (e.textLaenge <= kurzerText)
                return kurzesWort(text) == e.wort;
            return langerTextGleich(e, text);
        }
        bool langerTextGleich(const TEintrag& e, const std::string& text) const;
        bool gleichAb(const TSimpTermTree& baum, std::int32_t i, const TBinTreeNode* b,
                      int tiefe) const;
        bool identischAb(std::int32_t i, const TBinTreeNode* b) const;
        // preorder, the root first
        std::vector<TEintrag> eintraege_;
        // the texts longer than kurzerText one after the other
        std::string texte_;
        // a hash of the texts and the shape
        std::uint64_t schluessel_ = 0;
    };
    // The three last pictures of a loop: abbilden takes a new one of b in
    // place of the oldest; wiederholt tells whether b equals one of them.
    class TVerlauf {
    public:
        void leeren() { anzahl_ = 0; }
        void abbilden(const TSimpTermTree& baum, const TBinTreeNode* b);
        // Takes a copy of a picture of the tree as it stands instead.
        void uebernehmen(const TAbbild& bild);
        // wieNeuestes: b is known to be as the newest picture shows it (so
        // equal to it).
        bool wiederholt(const TSimpTermTree& baum, const TBinTreeNode* b,
                        bool wieNeuestes = false) const;
        // The newest picture.
        const TAbbild& neuestes() const { return h_[neuestes_]; }
        // A picture apart from the three, for a step that takes one of its
        // own.
        TAbbild& ablage() { return ablage_; }

    private:
        TAbbild h_[3];
        TAbbild ablage_;
        int neuestes_ = 0;
        int anzahl_ = 0;
    };

    // Draws n numbers whose values nothing depends on, so that the draws
    // after them are those that follow a step that was left out.
    void nachziehen(std::uint64_t n);

private:
    // Toggled after every pass of the loop; the rules alternate between
    // distributing a power over a product and collecting powers.
    bool rueckwaerts = false;
    // -1 after construction, 1 when the loop starts, +1 per pass, 0 after.
    int schleifenDurchlauf = -1;
    // The rules read rueckwaerts through this; the reads are counted, so
    // that a step that never read it is known not to depend on it.
    bool richtungLesen()
    {
        ++richtungGelesen_;
        return rueckwaerts;
    }
    std::uint64_t richtungGelesen_ = 0;

    // Above 0 while the errors of the derived classes are known to be
    // clear (see fehlerfrei).
    int abgeleiteteOhneFehler_ = 0;
    // Frames of the recursive walks now running (see TTiefe).
    int rekursionsTiefe_ = 0;
    // Nesting of simplify and vereinfachen calls now running; above 0 a
    // simplify is a nested one.
    int laufTiefe_ = 0;
    // Nested simplifications begun in the running one (bounded, see
    // teilbaumVereinfachen).
    int teilLaeufe_ = 0;
    // Work counted (see TTiefe) and the budgets now running.
    std::uint64_t arbeitsSchritte_ = 0;
    int budgetLaeufe_ = 0;
    // The TArbeitTeilen now running.
    int arbeitGeteilt_ = 0;
    // The nodes the term may grow to while the budget runs (see
    // maxArbeitsKnoten), set from the term when the outermost begins.
    int knotenGrenze_ = maxArbeitsKnoten;
    bool zuGrossGewesen_ = false;
    // The frames a budget allows: maxArbeitsSchritte, or less while
    // begrenztAusfuehren runs.
    std::uint64_t budgetSchritte_ = maxArbeitsSchritte;
    // The frames past which a walk ends with error 61 (see TTiefe): none
    // without a budget or a shared count, every one once the term of a
    // running budget has grown too large, else budgetSchritte_. Set anew
    // whenever one of these changes.
    std::uint64_t arbeitsGrenze_ = std::numeric_limits<std::uint64_t>::max();
    void arbeitsGrenzeSetzen()
    {
        if (budgetLaeufe_ == 0)
            arbeitsGrenze_ = arbeitGeteilt_ == 0 ? std::numeric_limits<std::uint64_t>::max() : budgetSchritte_;
        else
            arbeitsGrenze_ = zuGrossGewesen_ ? 0 : budgetSchritte_;
    }
    void knotenGrenzeSetzen();
    // The remaining frames of the running TAufgabenArbeit (nullptr
    // without one), and while the outermost budget of this tree runs the
    // one it takes its frames from and budgetSchritte_ before it began.
    static inline thread_local std::uint64_t* aufgabenRest_ = nullptr;
    std::uint64_t* aufgabenZiel_ = nullptr;
    std::uint64_t schritteVorAufgabe_ = maxArbeitsSchritte;
    void aufgabeBeginnen()
    {
        aufgabenZiel_ = aufgabenRest_;
        schritteVorAufgabe_ = budgetSchritte_;
        if (aufgabenZiel_ != nullptr)
            budgetSchritte_ = std::min(budgetSchritte_, *aufgabenZiel_);
    }
    void aufgabeEnden()
    {
        if (aufgabenZiel_ == nullptr)
            return;
        *aufgabenZiel_ -= std::min(*aufgabenZiel_, arbeitsSchritte_);
        budgetSchritte_ = schritteVorAufgabe_;
        aufgabenZiel_ = nullptr;
    }
    // The nodes the running multiplying out may still add before the
    // term is too large (see produkteAusmultiplizieren).
    std::int64_t ausmultiplizierenRest_ = 0;

    // The histories of the loops now running, one per nesting level, kept
    // so that their buffers are used again (see TVerlaufNutzen).
    std::vector<std::unique_ptr<TVerlauf>> verlaeufe_;
    std::size_t verlaufTiefe_ = 0;
    // Hands out the history of the next nesting level for the lifetime of
    // the object, emptied.
    class TVerlaufNutzen {
    public:
        explicit TVerlaufNutzen(TSimpTermTree& baum) : baum_(baum)
        {
            if (baum_.verlaeufe_.size() <= baum_.verlaufTiefe_)
                baum_.verlaeufe_.push_back(std::make_unique<TVerlauf>());
            verlauf_ = baum_.verlaeufe_[baum_.verlaufTiefe_].get();
            verlauf_->leeren();
            ++baum_.verlaufTiefe_;
        }
        ~TVerlaufNutzen() { --baum_.verlaufTiefe_; }
        TVerlaufNutzen(const TVerlaufNutzen&) = delete;
        TVerlaufNutzen& operator=(const TVerlaufNutzen&) = delete;
        TVerlauf& verlauf() const { return *verlauf_; }

    private:
        TSimpTermTree& baum_;
        TVerlauf* verlauf_ = nullptr;
    };

    // The random draws made so far (the limits of the loops).
    std::uint64_t zuege_ = 0;
    int ziehen(int bereich);
    // Counts the steps whose outcome depends on more than the subtree they
    // work on, the switches and the state below: a loop whose end its drawn
    // limit decided, nested simplifications (each of them counts, whether
    // or not it runs), errors.
    std::uint64_t unreineSchritte_ = 0;
    // Pictures of subtrees on which a step (one pass of assOrdVer, or
    // ordnenUndAusklammern) changed nothing, with the state it ran in and
    // the number of draws it made. A step that took no unreine step depends
    // only on the subtree, the switches, the direction of the power rules
    // and the nesting of quotient comparisons: on the same subtree in the
    // same state it changes nothing again and makes as many draws, whose
    // values it does not depend on; it is left out and the draws are made.
    enum class TSchritt : std::uint32_t {
        assOrdVerPass = 1,
        ordnenUndAusklammern = 2,
        produktform = 3,
        vereinfachungsDurchlauf = 4,
        anzeige = 5,
        vereinfachung = 6,
        gradTest = 7,
        rechtsAssoziieren = 8
    };
    // Runs schritt on b unless it is known to change nothing there, and
    // remembers when it changed nothing.
    // bild, when given, is a picture of b as it stands. True when b is
    // known to be as pictured afterwards.
    template <class F>
    bool gemerktAusfuehren(TBinTreeNode*& b, TSchritt art, F schritt,
                           const TAbbild* bild = nullptr);
    // assOrdVer with a picture of b as it stands (or nullptr).
    void assOrdVer(TBinTreeNode*& b, const TAbbild* bild);
    struct TFixpunkt {
        // the state without the direction, which is kept apart: a step
        // that never read it holds for both directions
        std::uint32_t zustand = 0;
        bool richtungGelesen = false;
        bool richtung = false;
        std::uint64_t zuege = 0;
        TAbbild form;
    };
    static constexpr std::size_t maxFixpunkte = 64;
    std::vector<TFixpunkt> fixpunkte_;
    std::size_t naechsterFixpunkt_ = 0;
    // Product forms of quotients made before (produktformKopie), under the
    // same conditions as TFixpunkt: the result (nullptr when the form keeps
    // a quotient) of a conversion that took no unreine step and met no
    // error.
    struct TProduktform : TFixpunkt {
        // shared with the comparisons that use it; nobody changes it
        std::shared_ptr<const TBinTreeNode> ergebnis;
    };
    static constexpr std::size_t maxProduktformen = 32;
    std::vector<TProduktform> produktformen_;
    // How often a product form was asked for (see TAnzeige).
    std::uint64_t produktformFragen_ = 0;
    std::size_t naechsteProduktform_ = 0;
    // Results of steps that changed their subtree (the steps of TFixpunkt,
    // and whole simplifications, nested or not), under the same conditions
    // as TFixpunkt: the same subtree in the same state becomes the same
    // result with as many draws. A simplification starts in the forward
    // direction, and its loop of passes, which always counts as unrein, is
    // remembered only when it ended by its comparison before any drawn
    // limit could end it; nothing else unrein (no nested simplification)
    // and no error on the way.
    struct TTeilergebnis : TFixpunkt {
        std::unique_ptr<const TBinTreeNode> ergebnis;
        // a whole simplification: the direction it left, and whether it
        // multiplied out at once (no loop of passes)
        bool richtungDanach = false;
        bool direkt = false;
    };
    static constexpr std::size_t maxTeilergebnisse = 64;
    // The work (frames) below which a step's result is not kept, and that
    // of a whole (not nested) simplification.
    static constexpr std::uint64_t minTeilergebnisArbeit = 256;
    static constexpr std::uint64_t minVereinfachungsArbeit = 256;
    // A whole simplification of a smaller term is done again sooner than
    // looked up.
    static constexpr int minVereinfachungsKnoten = 12;
    std::vector<TTeilergebnis> teilergebnisse_;
    std::size_t naechstesTeilergebnis_ = 0;
    // The steps of rechtsAssoziierenVereinfachen with factoring within its
    // outermost call (rechtsAufrufe_ counts the calls running): the result,
    // or nullptr where the step changed nothing. Kept apart from the other
    // steps' results, which they would push out.
    // nurGesehen: the step changed its subtree once; its result is kept
    // when it comes back.
    struct TRechtsSchritt : TTeilergebnis {
        bool nurGesehen = false;
    };
    static constexpr std::size_t maxRechtsErgebnisse = 256;
    // (smaller subtrees are not pictured)
    static constexpr int minRechtsKnoten = 40;
    std::vector<TRechtsSchritt> rechtsErgebnisse_;
    std::size_t naechstesRechtsErgebnis_ = 0;
    int rechtsAufrufe_ = 0;
    // The last loop of passes of vollstaendigVereinfachen ended by its
    // comparison within the passes the smallest drawn limit allows, so its
    // result does not depend on the draw.
    bool schleifeOhneGrenze_ = false;
    // The run of simplify and of a nested simplification (started in the
    // forward direction), remembered.
    void gemerktVereinfachen(TBinTreeNode*& b);
    // When a result of the step is known for this picture in this state:
    // b becomes a copy of it, its draws are made, and the remembered entry
    // is the answer (else nullptr).
    const TTeilergebnis* teilergebnisAnwenden(TBinTreeNode*& b, const TAbbild& form,
                                              TSchritt schritt);
    // richtung: the direction the step started in.
    void teilergebnisMerken(const TAbbild& form, TSchritt schritt, std::uint64_t zuege,
                            bool richtungGelesen, bool richtung, const TBinTreeNode* ergebnis,
                            bool richtungDanach = false, bool direkt = false);
    // Display copies made by getterm while TAnzeigenMerken runs, under the
    // same conditions as TFixpunkt (the conversions of the copy took no
    // unreine step and met no error), for the switch they were made with:
    // the same subtree in the same state is converted to the same copy with
    // as many draws. The conversions do not depend on the number form; the
    // texts of the copy are kept per number form once made.
    // While a budget runs, the work of a conversion counts as well, and it
    // depends on what the remembered steps of the tree hold where the
    // conversion asks them. A copy is taken there only when its conversion
    // drew no random number (every loop of passes draws its limit first, and
    // a remembered step taken makes its draws again) and asked for no
    // remembered product form: its work then depends on the subtree and the
    // state alone. It is taken with that work counted again, within the
    // same node limit and only where the work stays within the limit of the
    // budget (the conversion would not have been cut short).
    struct TAnzeige {
        std::uint32_t zustand = 0;
        bool richtungGelesen = false;
        bool richtung = false;
        bool inBruchUmwandeln = false;
        // made while a budget ran, by a conversion that neither drew nor
        // asked for a product form
        bool imBudget = false;
        bool ohneGedaechtnis = false;
        int knotenGrenze = 0;
        std::uint64_t arbeit = 0;
        std::uint64_t zuege = 0;
        std::string schluessel;
        std::unique_ptr<TBinTreeNode> kopie;
        bool textGemacht[2] = {false, false};
        std::string text[2];
    };
    static constexpr std::size_t maxAnzeigen = 32;
    std::vector<TAnzeige> anzeigen_;
    std::size_t naechsteAnzeige_ = 0;
    int anzeigenMerken_ = 0;
    // The key of the subtree getterm works on (kept for its buffer).
    std::string anzeigeSchluessel_;
    // Appends the texts and the shape of b, the root first, to
    // anzeigeSchluessel_; false when b has more than knoten nodes.
    bool anzeigeSchluesselBilden(const TBinTreeNode* b, std::size_t& knoten);
    // The remembered text of the subtree whose key is anzeigeSchluessel_,
    // or nullptr.
    TAnzeige* bekannteAnzeige(bool inBruchUmwandeln);
    // The state a step depends on besides its subtree.
    std::uint32_t passZustand(TSchritt schritt) const;
    // f was remembered in this state (passZustand) on this picture and, if
    // it read the direction, in the present one.
    // (The hash of the pictures first: most remembered steps differ there.)
    bool gleicherStand(const TFixpunkt& f, std::uint32_t zustand, const TAbbild& form) const
    {
        return f.form.schluessel() == form.schluessel() && f.zustand == zustand &&
               (!f.richtungGelesen || f.richtung == rueckwaerts) && f.form.gleicheForm(form);
    }
    // A remembered step is left out: its draws are made and its reading of
    // the direction is counted (a step around it depends on what this one
    // would have read).
    void nachziehenWie(const TFixpunkt& f);
    // The step in this state on this picture is known to change nothing;
    // nullptr when it is not.
    const TFixpunkt* bekannterFixpunkt(const TAbbild& form, TSchritt schritt) const;
    // When the step is known to change nothing here: leaves it out
    // (nachziehenWie) and answers true.
    bool fixpunktAnwenden(const TAbbild& form, TSchritt schritt);
    void fixpunktMerken(const TAbbild& form, TSchritt schritt, std::uint64_t zuege,
                        bool richtungGelesen);
    // Pictures this large, or passes this deep in the recursion, are not
    // remembered (the depth limit of a pass could then matter).
    static constexpr std::size_t maxFixpunktKnoten = 400;
    // (so that a picture that may be remembered is never too deep for the
    // comparison of pictures: one identical to a tree is equal to it)
    static_assert(maxFixpunktKnoten < static_cast<std::size_t>(maxRekursionsTiefe));
    static constexpr int maxFixpunktTiefe = maxRekursionsTiefe / 4;
    // A step on this picture may be looked up and remembered: the tree is
    // sound, and neither the picture nor the recursion is too large.
    bool merkbaresAbbild(const TAbbild& form) const
    {
        return gesund() && rekursionsTiefe_ < maxFixpunktTiefe &&
               form.knoten() <= maxFixpunktKnoten;
    }

    // Answers of gradTest in trees that remember whole simplifications
    // (ganzeVereinfachungenMerken): its working tree's simplification
    // depends on the subtree, the switches and the state below only, when
    // it took no unreine step besides a loop of passes that its comparison
    // ended before any drawn limit could, and met no error. The same
    // subtree in the same state then gives the same answer with as many
    // random numbers drawn and as much work counted; it is given again and
    // the numbers are passed over.
    struct TGradErgebnis {
        std::uint32_t zustand = 0;
        int rekursionsTiefe = 0;
        int knotenGrenze = 0;
        bool imBudget = false;
        TAbbild form;
        std::uint64_t zufall = 0;
        std::uint64_t arbeit = 0;
        bool polynom = false;
        std::int64_t grad = 0;
        long double koeff = 0;
    };
    static constexpr std::size_t maxGradErgebnisse = 16;
    std::vector<TGradErgebnis> gradErgebnisse_;
    std::size_t naechstesGradErgebnis_ = 0;
    // Degree and leading coefficient of the simplified polynomial c.
    bool gradLesen(const TBinTreeNode* c, std::int64_t& grad, long double& koeff) const;
    bool gradTest(const TBinTreeNode* b, std::int64_t& grad, long double& koeff);
    bool gebrochenTest(const TBinTreeNode* b, std::int64_t& zaehlerGrad, std::int64_t& nennerGrad,
                       long double& koeffZaehler, long double& koeffNenner);

    void vereinfachenWalk(TBinTreeNode*& b);
    // b is a leaf, or a call whose argument is such a term.
    bool nurAufrufeUndBlaetter(const TBinTreeNode* b) const;
    // getterm's conversions are known to leave b unchanged (see there).
    bool anzeigeUnveraendert(const TBinTreeNode* b, bool inBruchUmwandeln) const;
    bool keinQuotientZuBilden(const TBinTreeNode* b, int tiefe) const;
    struct TAnzeigeStand {
        // n passes the node tests of isPolynom
        bool polynomForm;
        // umordnen's walk, reaching n, leaves it as it is
        bool bleibt;
    };
    TAnzeigeStand bleibtBeimUmordnen(const TBinTreeNode* n, int tiefe) const;
    void umordnenWalk(TBinTreeNode*& n);
    void umordnenParameterWalk(TBinTreeNode*& n, char f);
    void parameterFaktorenOrdnen(TBinTreeNode* summand, char f);
    void ersetzenWalk(TBinTreeNode*& b, const TBinTreeNode* muster, const TBinTreeNode* ersatz);

    // ---- helpers of the operator rules ----
    // The forms of a function of an inverse function (sin(arccos u) is
    // sqrt(1-u^2), ...).
    enum class TUmkehrForm : std::uint8_t;
    static TUmkehrForm umkehrForm(TKindOfFunction aussen, TKindOfFunction innen);
    // b = f(g(u)) becomes the form over copies of u.
    void umkehrFormEinsetzen(TBinTreeNode*& b, TUmkehrForm form);
    // The function that the arc or area function f cancels (cosinus for
    // arccosinus, ...); keine for any other.
    static TKindOfFunction umkehrfunktion(TKindOfFunction f);
    // b becomes the leaf of the value w of a call; 0, 1, -1 and (arkus)
    // the multiples of pi of the arc functions are written exactly.
    void funktionswertEinsetzen(TBinTreeNode*& b, long double w, bool arkus);
    // The same for a value made of an argument of the size groesse (the
    // special values are taken within the rounding of that size).
    void funktionswertEinsetzen(TBinTreeNode*& b, long double w, bool arkus, long double groesse);
    // The rounding steps of a function value computed from an argument
    // that was itself computed (the relative rule of core/nullRegel.h).
    static constexpr long double funktionSchritte = 8;
    // The value w of a function at v is 0 within the rounding v carries.
    static bool funktionswertNull(long double w, long double v);
    // The value of a subtree without variables; false (and no error) when
    // it cannot be evaluated or the tree is not sound.
    bool konstanterWert(const TBinTreeNode* u, long double& v);
    // (a^m)^n becomes a^(m*n) where that keeps the value.
    void potenzDerPotenzVereinfachen(TBinTreeNode*& b);
    // b becomes the leaf of wert, a power of e or pi; an overflow sets
    // error 9 instead, and 0 (such a power below the 80-bit range)
    // fehlerBereich.
    void zahlWertEinsetzen(TBinTreeNode*& b, long double wert);

    // ---- helpers of the operand order, the normal form and factoring out ----
    // The rotations of linksAssoziieren at b and down its left operand.
    void linksRotieren(TBinTreeNode*& b);
    // Comparisons with a quotient go through a product-form copy, whose
    // ordering may compare quotients again; deeper than this, a quotient
    // belongs before nothing.
    static constexpr int maxQuotientVergleiche = 4;
    int quotientVergleiche_ = 0;
    // A new product-form copy of the quotient q, or nullptr.
    std::shared_ptr<const TBinTreeNode> produktformKopie(const TBinTreeNode* q);
    // Distributing a product over a sum at b, and at every node below.
    void ausmultiplizierenAn(TBinTreeNode*& b);
    void ausmultiplizierenAbwaerts(TBinTreeNode*& b);
    // ---- helpers of collecting like terms ----
    struct TMonom;
    class TPolynomLeser;
    // The base subtrees of a sum by their keys (the first one met for each).
    class TBasen;
    void gleicheGliederWalk(TBinTreeNode*& b, bool inSumme);
    // The sum at b collected; true when it was written anew.
    bool summeSammeln(TBinTreeNode*& b);
    // Reads the summands of the sum b (times vorzeichen) and the factors of
    // the summand b (to the power exponent); false when b is no such term.
    bool summandenLesen(const TBinTreeNode* b, long double vorzeichen, std::vector<TMonom>& monome,
                        TBasen& basen, int tiefe);
    bool monomLesen(const TBinTreeNode* b, std::int64_t exponent, TMonom& m, TBasen& basen,
                    int& zahlen, int tiefe);
    void basisSchluessel(const TBinTreeNode* b, std::string& s) const;
    // One pair of factors f (of b's left operand) and g (of its right
    // operand) for gemeinsameFaktorenSuchen.
    bool faktorPaarAusklammern(TBinTreeNode* b, TBinTreeNode* f, TBinTreeNode* g,
                               bool nichtErsterFaktor, TBinTreeNode*& F);

    // ---- helpers of rewriting, fractions and the Pythagorean identities ----
    // Every call of f in b becomes zaehler(t)/nenner(t), children first.
    void aufrufDurchQuotientErsetzen(TBinTreeNode*& b, TKindOfFunction f,
                                     TKindOfFunction zaehler, TKindOfFunction nenner);
    // The pair test of the recombination str: x a call of sin and y of cos
    // (str "tan", or "cot" when kotangens), or of sinh and cosh ("tanh",
    // "coth"), with equal arguments; never for another str.
    bool istTangensPaar(const TBinTreeNode* x, const TBinTreeNode* y, const std::string& str,
                        bool kotangens) const;
    // d is a number and e the negative number -d.
    bool gleicheGegenexponenten(const TBinTreeNode* d, const TBinTreeNode* e) const;
    // The rewrite of one node of inQuotientenUmwandeln (at most one
    // applies); true when one did.
    bool quotientenKnotenUmwandeln(TBinTreeNode*& b, TExponentenTyp typ);
    // Merges the denominators of b into N (gemeinsamerNenner).
    void nennerSammeln(const TBinTreeNode* b, TBinTreeNode*& N);
    // A new tree basis^(k - m) (basis when k - m is 1); nullptr when k is a
    // number not above m.
    TBinTreeNode* potenzRest(const TBinTreeNode* basis, const TBinTreeNode* k, std::int64_t m);
    // One test of pythagorasMitQuotienten at the sum or difference b; true
    // when it rewrote b.
    bool pythagorasQuotientenTest(TBinTreeNode*& b, bool summe, bool trigonometrisch);
    // The tests at every sum and difference of b, children first; true when
    // one of them rewrote a node.
    bool pythagorasQuotientenWalk(TBinTreeNode*& b);
};
