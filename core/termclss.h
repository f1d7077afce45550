#pragma once

// The term tree: one term, equation or inequality as a binary tree of
// tokens, parsed from the text a pupil types, evaluated for given variable
// values, written back as text, and classified node by node.
//
// Node model (every unit that reads or builds term trees relies on it):
// - every node's value is a TString holding one token text;
// - leaves: numbers with decimal comma ("3", "2,5", "-4", "1,5E20"; a
//   negative number is a leaf whose text begins with "-"), variables (one
//   letter other than "e"), constants ("e", "pi"), function names (only as
//   the left child of a call node);
// - "+", "-", "*", "/", "^": left operand left, right operand right; chains
//   are left-associative (a^b^c is (a^b)^c);
// - a call is a node "(" with the function name leaf left and the argument
//   right;
// - at most one relation ("=", "<", ">", "<=", ">=", "<>"), at the root;
// - a sign minus before anything but a number is "*" with the leaf "-1" left.
//
// Errors: each level of the chain TTermTree -> TDrawTermtree -> ... keeps one
// TError of its own. getErrorText asks the level below first (here: the
// scanner); noError holds only when every level is clear; resetError clears
// every level except the scanner, whose error stays for the life of the tree.
//
// Recursion over a term is bounded: a text nested or chained deeper than
// maxTermTiefe levels is refused with error 60.

#include "core/mathscanclss.h"
#include "core/toleranz.h"
#include "core/treeclss.h"
#include "core/Utils.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

class TString;
namespace termintern {
struct TAuswertungsProgramm;
}

// Function kinds with their keywords, in this order (ordinals are relied on).
// sec, csc, sech, csch, arcsec, arccsc, arsech, arcsch, log2 and log10 are
// rewritten by build and never occur in a built tree (sqrt3 stays a call).
enum class TKindOfFunction {
    abs,
    signum,
    sinus,
    cosinus,
    tangens,
    cotangens,
    secans,
    cosecans,
    arccosinus,
    arcsinus,
    arctangens,
    arccotangens,
    sinush,
    arcsecans,
    arccosecans,
    cosinush,
    tangensh,
    cotangensh,
    secansh,
    cosecansh,
    arsinush,
    arcosinush,
    artangensh,
    arcotangensh,
    arsecansh,
    arcosecansh,
    lg2,
    lg10,
    ln,
    sqrt3,
    sqrt,
    keine
};

// A set of function kinds (abs .. sqrt).
class TFunktionsMenge {
public:
    TFunktionsMenge() = default;
    TFunktionsMenge(std::initializer_list<TKindOfFunction> arten)
    {
        for (TKindOfFunction k : arten)
            include(k);
    }
    void include(TKindOfFunction k)
    {
        if (k != TKindOfFunction::keine)
            bits_ |= std::uint64_t{1} << static_cast<int>(k);
    }
    bool contains(TKindOfFunction k) const
    {
        return k != TKindOfFunction::keine && ((bits_ >> static_cast<int>(k)) & 1u) != 0;
    }
    bool empty() const { return bits_ == 0; }

private:
    std::uint64_t bits_ = 0;
};

// The value known for one variable letter.
struct TVarSetRecordEintrag {
    bool initialisiert = false;
    long double wert = 0;
};

// One entry per letter 'a'..'z', indexed by the letter.
class TVarSetRecord {
public:
    // letter must be 'a'..'z'.
    TVarSetRecordEintrag& operator[](char letter) { return eintraege_[index(letter)]; }
    const TVarSetRecordEintrag& operator[](char letter) const { return eintraege_[index(letter)]; }

private:
    static std::size_t index(char letter) { return static_cast<std::size_t>(letter - 'a') % 26; }
    std::array<TVarSetRecordEintrag, 26> eintraege_{};
};

// How compute binds the variables: `one` every variable takes x; `two` the
// letter x (or, without it, the alphabetically first letter) takes x and
// every other letter y; `other` each letter takes its value from
// varSetRecord, asking the user for a missing one.
enum class TKindOfCompute { one, two, other };

class TTermTree : public TBinTree {
public:
    // The deepest nesting and the longest chain a term may have.
    static constexpr int maxTermTiefe = 1000;

    // An empty tree for the text s; build parses it.
    explicit TTermTree(const std::string& s);
    ~TTermTree() override;
    TTermTree(const TTermTree&) = delete;
    TTermTree& operator=(const TTermTree&) = delete;

    const char* className() const override { return "TTermTree"; }

    // The scanner of the tree's text.
    TMathScan mathScan;
    TVarSetRecord varSetRecord;
    // Set when the user cancels the value prompt or the step-wise build;
    // parsing and evaluation stop, and noError is false while it is set.
    bool cancel = false;
    TError termTreeError;
    // Set by a reader of exact values before build: build then notes, for
    // each leaf that holds a typed number, that number as it was typed,
    // with its sign ("-0,1000000000000000000001", "1E-20", "5!"). The
    // leaf's own text is the number rounded to 15 significant digits.
    std::unordered_map<const TBinTreeNode*, std::string>* getippteZahlen = nullptr;
    // Set before build by trees that decide on exact values (the
    // simplifier's): a typed number with more significant digits than the
    // 15 of a leaf's text keeps all of them in its leaf, as its exact
    // decimal text (zahlTextNormal), and getMyString writes such a leaf as
    // it stands (langeZahl), or rounded once when the simplifier computed
    // it (gerechnetMarkieren) and it is longer than 30 digits or needs an
    // exponent. A number of more than maxBehalteneZiffern
    // significant digits ends the build with an error: its exact value
    // would cost too much to compute with (a 100,000-digit decimal).
    bool ziffernBehalten = false;
    static constexpr std::size_t maxBehalteneZiffern = 2000;

    // A number text in the program's format (a sign, digits with an
    // optional comma, an optional exponent "E-17") taken apart: its value
    // is (-1 if negativ) * ziffern * 10^exponent, ziffern without leading
    // and trailing zeros (empty for 0). False for any other text, and for
    // an exponent beyond 10^±100000.
    static bool dezimalZerlegen(std::string_view text, bool& negativ, std::string& ziffern,
                                std::int64_t& exponent);
    // The decimal text of (-1 if negativ) * ziffern * 10^exponent: plain
    // ("-0,99999999999999999", "100000000000000001") while its leading
    // digit stands within 10^(-30) .. 10^29, else with an exponent
    // ("1,00000000000000001E-40"); "0" for no digits.
    static std::string dezimalText(bool negativ, const std::string& ziffern, std::int64_t exponent);
    // The number text in that form, its sign turned when negieren; empty
    // for a text that is no number text.
    static std::string zahlTextNormal(std::string_view text, bool negieren = false);
    // text is a number text with more than 15 significant digits (a whole
    // number such as 99999999999999999999 as well): a leaf that holds more
    // digits than the 15 of the general number text.
    static bool langeZahl(std::string_view text);
    // text is a number text with more significant digits than
    // maxBehalteneZiffern.
    static bool zuVieleZiffern(std::string_view text);

    // Parses the scanner's text into the tree; test noError afterwards.
    void build();

    // A new tree of the same text (decimal numbers) with a deep copy of the
    // nodes and the variable values; errors and cancel start clear.
    TTermTree* copy() const override;

    // Every letter unset, except "e", which holds Euler's number.
    void varSetInitialisieren();

    TKindOfToken kind(const TBinTreeNode* b) const
    {
        return static_cast<TKindOfToken>(gelesen(b).art);
    }
    TKindOfFunction kindOfFunction(const TBinTreeNode* b) const
    {
        return static_cast<TKindOfFunction>(gelesen(b).funktion);
    }
    // Binding strength of the node's text, used when writing a tree as text.
    std::uint8_t prioritaet(const TBinTreeNode* b) const;

    // The message for the user: the text of the first level in error, or,
    // when the term calls a function the scanner does not know (lg(x)),
    // the message that names that function (ablehnungsText).
    std::string getErrorText() const;
    // The texts of the levels, lowest first; each level adds its own.
    virtual std::string ebenenFehlerText() const;
    // The message for refusing this term with text: a run of letters right
    // before "(" that is no function ("lg", "log", "asin") was read as
    // variables and is the likelier cause, so its message stands instead.
    std::string ablehnungsText(const std::string& text) const;
    virtual int getErrorPosition() const;
    virtual bool noError() const { return mathScan.noError() && termTreeError.number == 0 && !cancel; }
    virtual void resetError();
    // Called by the parser after every change of the tree.
    virtual void oneStepBuild();

    // The message of a termTreeError number; empty for 0 and unknown numbers.
    static std::string errorText(int number);

    // --- evaluation ---------------------------------------------------
    // The value of the subtree b; clears the errors of every level first
    // (the scanner's error stays). Read the value only when noError holds.
    long double compute(const TBinTreeNode* b, TKindOfCompute kindOfCompute, long double x,
                        long double y);
    long double treeValue();
    long double treeValue(const TBinTreeNode* b);
    long double treeValue(const TBinTreeNode* b, long double x);
    // The entry of the plotters and value tables: every variable takes x.
    long double treeValue(long double x);
    // The entry of the plot of a function of two variables.
    long double treeValue(long double x, long double y);
    // treeValue(x) for every x of xs at once (a whole curve): werte[i] is the
    // value at xs[i] and fehler[i] its error number, 0 when the value is
    // valid. A tree that cannot be evaluated at all ("=" at the root, too
    // deep) gives its error at every point and in termTreeError; while
    // cancel is set nothing is evaluated and every fehler[i] is -1. The
    // three spans have the same length.
    void treeValues(std::span<const long double> xs, std::span<long double> werte,
                    std::span<int> fehler);
    // The same for the subtree b (treeValue(b, x) at every point).
    void treeValues(const TBinTreeNode* b, std::span<const long double> xs,
                    std::span<long double> werte, std::span<int> fehler);
    // The function of the name leaf b at wert; sets the error on a domain
    // violation.
    long double computeFunction(const TBinTreeNode* b, long double wert);

    // --- text -----------------------------------------------------------
    std::string gettermstring(const TBinTreeNode* b, TZahlDarstellung zahlDarstellung) const;
    std::string gettermstring(TZahlDarstellung zahlDarstellung) const;
    std::string getMyString(const TBinTreeNode* b, TZahlDarstellung zahlDarstellung) const;
    // Whether a computed number leaf is written with all the digits of its
    // text, however many (see TSimpTermTree::gerechneteZiffernGanz).
    virtual bool gerechneteZiffernZeigen() const { return false; }
    static std::string functionToStr(TKindOfFunction art);

    // The store for the nodes this tree makes (see TKnotenVorrat), made on
    // first use.
    TKnotenVorrat* knotenVorrat();

    // --- single nodes -----------------------------------------------------
    std::string nodeToStr(const TBinTreeNode* b) const;
    // b is a number leaf just made with the general text of w: the leaf
    // keeps w as its value, so that arithmetic on it goes on from w and not
    // from w rounded to the 15 digits of the text (1/3 written as
    // 0,333333333333333 and multiplied by 3 would miss 1 in the 15th
    // digit). The text stays what is shown and compared. Kept only for a
    // decimal text whose value differs from w by more than rounding noise:
    // an integer leaf reads as its integer, and 0,1*3 reads as 0,3.
    static void zahlWertMerken(const TBinTreeNode* b, long double w);
    // nach is the parse of a text written from von (gettermstring): where
    // the two trees agree in shape and tokens, the number leaves of nach
    // take the values kept with those of von, which the text has rounded to
    // 15 digits. Where they differ, nach stays as parsed.
    static void zahlWerteUebernehmen(const TBinTreeNode* von, const TBinTreeNode* nach);
    // The number leaf b holds a value computed from inexact data (a
    // function value, a root, a value rounded to its text): its text is not
    // its exact value. The mark stays with copies of the leaf and goes with
    // a new text.
    static void ungenauMarkieren(const TBinTreeNode* b)
    {
        if (b != nullptr) {
            gelesen(b);
            b->lesart.stand |= lesartUngenau;
        }
    }
    static bool ungenauMarkiert(const TBinTreeNode* b)
    {
        return b != nullptr && (gelesen(b).stand & lesartUngenau) != 0;
    }
    // The number leaf b holds the exact value of a computation (0,5^45) in
    // more digits than the 15 of a number text: its text is its value, and
    // it is shown rounded once, as any computed value, when it has more
    // than 30 digits or needs an exponent; else with all of them, as a
    // number typed with that many digits is (getMyString). The mark stays
    // with copies of the leaf and goes with a new text.
    static void gerechnetMarkieren(const TBinTreeNode* b)
    {
        if (b != nullptr) {
            gelesen(b);
            b->lesart.stand |= lesartGerechnet;
        }
    }
    static bool gerechnetMarkiert(const TBinTreeNode* b)
    {
        return b != nullptr && (gelesen(b).stand & lesartGerechnet) != 0;
    }
    bool tryNodeToInt64(const TBinTreeNode* b, std::int64_t& z) const
    {
        if (b == nullptr)
            return false;
        const TBinTreeNode::TLesart& l = gelesen(b);
        if ((l.stand & lesartGanzGelesen) == 0)
            ganzLesen(b);
        if ((l.stand & lesartGanz) == 0)
            return false;
        z = l.ganz;
        return true;
    }
    // The value of a number or constant node ("e", "pi"): the value the
    // leaf was made from when zahlWertMerken kept it, else its text's.
    long double nodeToFloat(const TBinTreeNode* b) const
    {
        if (b == nullptr)
            return 0;
        const TBinTreeNode::TLesart& l = gelesen(b);
        if ((l.stand & lesartWertGelesen) == 0)
            wertLesen(b);
        return l.wert;
    }
    bool nodeSameValue(const TBinTreeNode* b, long double w) const;
    bool istZahl(const TBinTreeNode* b, long double& z) const
    {
        if (b == nullptr)
            return false;
        const TKindOfToken k = kind(b);
        if (k == TKindOfToken::ganzeZahl) {
            // A text of a 32-bit integer is a 64-bit integer of the same
            // value.
            std::int64_t g = 0;
            tryNodeToInt64(b, g);
            z = static_cast<long double>(g);
            return true;
        }
        if (k == TKindOfToken::kommaZahl) {
            z = nodeToFloat(b);
            return true;
        }
        return false;
    }
    bool istNegativeZahl(const TBinTreeNode* b, long double& z) const;
    bool istPositiveZahl(const TBinTreeNode* b, long double& ergebnis) const;
    bool istZahlOderKonstante(const TBinTreeNode* b, long double& ergebnis) const
    {
        // A number leaf holds its value: a tiny one is not 0 (10^(-17)*x
        // is no zero product).
        if (istZahl(b, ergebnis))
            return true;
        if (b != nullptr && kind(b) == TKindOfToken::konstante) {
            ergebnis = nodeToFloat(b);
            return true;
        }
        return false;
    }
    bool istPositiveZahlOderKonstante(const TBinTreeNode* b, long double& ergebnis) const;
    bool istNegativeZahlOderKonstante(const TBinTreeNode* b, long double& ergebnis) const;
    bool istKonstante(const TBinTreeNode* b, std::string& konstante) const;
    bool istPositiveGanzeZahl(const TBinTreeNode* b, std::int64_t& z) const;
    bool istNegativeGanzeZahl(const TBinTreeNode* b, std::int64_t& z) const;
    bool istGeradeZahl(const TBinTreeNode* b, std::int64_t& z) const;
    bool istUngeradeZahl(const TBinTreeNode* b, std::int64_t& z) const;
    bool istPositiveGeradeZahl(const TBinTreeNode* b, std::int64_t& z) const;
    bool hatNegativenZahlFaktor(const TBinTreeNode* b) const;
    bool istRelationszeichen(const TBinTreeNode* b) const;
    static bool istRelationszeichen(TKindOfToken token);

    // --- variables and calls ---------------------------------------------
    int varCount() const;
    int varCount(const TBinTreeNode* b) const;
    int varCount(TVarSet& varSet) const;
    int varCount(const TBinTreeNode* b, TVarSet& varSet) const;
    // The first variable letter in reading order; empty when there is none.
    std::string onlyExistingVar() const;
    std::string onlyExistingVar(const TBinTreeNode* b) const;
    bool istVorhanden(const TBinTreeNode* b, TKindOfFunction kOf) const;
    bool istVorhanden(TKindOfFunction kOf) const;
    bool istVorhanden(const TBinTreeNode* b, const TFunktionsMenge& funktionsMenge) const;
    bool istVorhanden(const TFunktionsMenge& funktionsMenge) const;
    // A new copy of the argument of the innermost call of kof on the way from
    // the first match (post-order) up to b, or nullptr; the caller owns it.
    TBinTreeNode* funktionsArgument(const TBinTreeNode* b, TKindOfFunction kof) const;
    static bool istTrigHypFunktion(TKindOfFunction kof);

    // The text of a node's token (empty for a missing node).
    static const std::string& knotenText(const TBinTreeNode* b)
    {
        if (b == nullptr || !gelesen(b).text)
            return leererText_;
        return static_cast<const TString*>(b->getElem())->getValue();
    }
    // The token text of b is s.
    static bool tokenIst(const TBinTreeNode* b, std::string_view s)
    {
        return gleicherText(knotenText(b), s);
    }
    // a and c are the same text (compared in place: token texts are short).
    static bool gleicherText(std::string_view a, std::string_view c)
    {
        if (a.size() != c.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != c[i])
                return false;
        return true;
    }

private:
    // The reading of a node's token kept in the node (TBinTreeNode::lesart):
    // the kind and function kind of its text, whether the value is a text,
    // and (read on demand) its 64-bit integer and its number value.
    enum : std::uint8_t {
        lesartArt = 1,
        lesartGanzGelesen = 2,
        lesartGanz = 4,
        lesartWertGelesen = 8,
        // the leaf's value was computed from inexact data (see
        // ungenauMarkieren)
        lesartUngenau = 16,
        // the leaf holds a computed value in all its digits (see
        // gerechnetMarkieren)
        lesartGerechnet = 32
    };
    static const TBinTreeNode::TLesart& gelesen(const TBinTreeNode* b)
    {
        if (b == nullptr)
            return leereLesart_;
        if ((b->lesart.stand & lesartArt) == 0)
            lesartFuellen(b);
        return b->lesart;
    }
    static void lesartFuellen(const TBinTreeNode* b);
    static void ganzLesen(const TBinTreeNode* b);
    static void wertLesen(const TBinTreeNode* b);
    static const TBinTreeNode::TLesart leereLesart_;
    static const std::string leererText_;

    // parser
    void leseToken();
    void setzeFehler(int number, int pos);
    bool gestoppt() const;
    bool schritt();
    // The next token where the text may not end yet (after an operator, an
    // opening bracket or a function name): the end is error 1. True when
    // parsing goes on.
    bool erwartetesTokenLesen();
    // The next token after a complete operand; at the end of the text the
    // kind becomes ende.
    void tokenOderEndeLesen();
    int summe(TBinTreeNode*& ziel, int verschachtelung);
    int produkt(TBinTreeNode*& ziel, int verschachtelung);
    // Operands of the next stronger level (operand) joined by op1 or op2,
    // built to the left: ((a op b) op c) op ...
    int linkeKette(TBinTreeNode*& ziel, int verschachtelung, TKindOfToken op1, TKindOfToken op2,
                   int (TTermTree::*operand)(TBinTreeNode*&, int));
    int potenz(TBinTreeNode*& ziel, int verschachtelung);
    int faktor(TBinTreeNode*& ziel, int verschachtelung);
    int klammerAusdruck(TBinTreeNode*& ziel, int verschachtelung);
    int funktionsAufruf(TBinTreeNode*& ziel, int verschachtelung);
    int funktionErsetzen(TBinTreeNode*& ziel, TKindOfFunction k, bool istExp, int tiefe);
    bool tiefePruefen(int tiefe);
    TBinTreeNode* neuerKnoten(TBinTreeNode* l, const std::string& text, TBinTreeNode* r);
    TBinTreeNode* knotenAusValue(TBinTreeNode* l, TBinTreeNode* r);

    // evaluation: the subtree is compiled into a flat instruction list once
    // and run again as long as the subtree is unchanged (plotting evaluates
    // one term at hundreds of points)
    bool programmPasst(const TBinTreeNode* b) const;
    void programmUebersetzen(const TBinTreeNode* b);
    void uebersetzen(const TBinTreeNode* b, int tiefe);
    // The value of the compiled subtree; fehler receives the first error.
    // x is the value of every variable when they all take x (unchecked, or
    // computeArt_ one). Unchecked (geprueft false) the
    // results are not tested for overflow: the caller runs it checked again
    // when the unit reports one.
    template <bool geprueft>
    long double programmWert(long double x, int& fehler);
    template <bool geprueft>
    void blockWerte(const long double* x, long double* aus, int* fehler, std::size_t anzahl);
    // The value of the subtree b by the walk that carries values outside
    // the range (termintern::bereichsWert), with the variables bound as in
    // the last compute: for a point where the compiled run met such a value
    // (error 12 or 51), whose error fehler becomes that of the walk.
    long double bereichEntscheiden(const TBinTreeNode* b, int& fehler);
    long double funktionswert(TKindOfFunction art, long double wert);
    long double potenzBerechnen(long double basis, long double exponent);
    long double variablenWert(char letter);
    bool variablenWertErfragen(char letter, long double& wert);

    // text
    void termText(std::string& aus, const TBinTreeNode* b, TZahlDarstellung zd, int tiefe) const;

    TString* value = nullptr;
    // the store of the nodes this tree makes (see TKnotenVorrat); made on
    // first use, left when the tree goes
    TKnotenVorrat* vorrat_ = nullptr;
    std::unique_ptr<termintern::TAuswertungsProgramm> programm_;
    // evaluation state of one compute
    TKindOfCompute computeArt_ = TKindOfCompute::other;
    long double computeX_ = 0;
    long double computeY_ = 0;
};
