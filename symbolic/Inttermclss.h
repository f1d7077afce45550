#pragma once

// The integrating level of the term tree, the last of the chain and the one
// the pages create: everything the levels below can do (parse, evaluate,
// draw, simplify, solve, differentiate) plus the antiderivative with a
// worked explanation in German.
//
// Calling order: construct with the term text and the variable, build, set
// trigProduktErsetzen if wanted, integrate, then noError / getErrorText,
// getterm for the antiderivative and the lines of intRegelliste.
//
// integrate makes two attempts (the first after a full simplification, the
// second after one pass and with powers -1 as quotients) and keeps the
// shorter result. The rules: constants, the variable, sums, constant
// factors, linear chains of the table functions, logarithm laws (the file
// Inttermclss_regeln.cpp), partial integration (Inttermclss_partiell.cpp),
// substitution with back-substitution (Inttermclss_substitution.cpp), the
// inverse-function forms and root integrals (Inttermclss_arcus.cpp), squares
// of angle and hyperbolic functions (Inttermclss_quadrat.cpp), rational
// integrands (Inttermclss_rational.cpp) and reciprocals of angle and
// hyperbolic functions (Inttermclss_kehrwert.cpp).
//
// Limits: a term of more than maxKnoten nodes is refused; partial
// integration nests at most aktMaxAnzPartiell deep, at most two
// substitutions run per attempt, and every recursion counts its depth, so
// no input ends in a stack overflow.
//
// Errors: intTermTreeError is this level's error in the chain of the term
// trees; its texts come from intErrorText. The degree check of partial
// integration reports through the platform's message service (meldung).

#include "symbolic/Difftermclss.h"
#include "core/exakteZahl.h"
#include "symbolic/rationalePolynome.h"

#include <gmpxx.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TImage;

class TIntTermTree : public TDiffTermTree {
    friend struct TIntTermTreePruefer; // test access to the private state
    friend struct TPolynomwegPruefer;  // test access to the direct route of polynomials
    friend struct TSubstwegPruefer;    // test access to the refusal of two-branch inverses
    friend struct TDivisionswegPruefer; // test access to the direct division by a linear term
    friend struct TZahlUrteilPruefer;   // test access to the verdicts on numbers
public:
    // Error numbers of this level (texts: intErrorText).
    static constexpr int fehlerKeineVariable = 1;
    static constexpr int fehlerVariablenName = 2;
    static constexpr int fehlerEulerscheZahl = 3;
    static constexpr int fehlerKeinTerm = 4;
    static constexpr int fehlerGleichung = 5;
    static constexpr int fehlerKeineAufleitung = 6;
    static constexpr int fehlerXHochX = 7;
    static constexpr int fehlerFunktionsargument = 9;
    static constexpr int fehlerSubstitution = 10;
    // the denominator's zeros are distinct but cannot be written apart
    // (the partial fractions of the algebra menu refuse them alike)
    static constexpr int fehlerNennerNullstellenZuDicht = 11;
    static constexpr int fehlerKeinBuchstabeFrei = 20;
    static constexpr int fehlerAbsInnen = 30;
    static constexpr int fehlerZuVieleKnoten = 40;
    static constexpr int fehlerNichtMoeglich = 50;
    static constexpr int fehlerUngluecklicheWahl = 100;

    // The full constructor: the tree for the text s (build parses it), the
    // variable fv (stored in lower case), the switches and the greatest
    // nesting depth of partial integration.
    TIntTermTree(const std::string& s, const std::string& fv, const TOption& pOption,
                 int maxAnzPartiell, TImage* pImageTree = nullptr,
                 TImage* pImageGraph2D = nullptr);
    // The constructor most pages use: depth 3, and of the switches only
    // trigPythagorasAnwenden, quotientInProduktVerwandeln and
    // ausmultiplizieren on.
    explicit TIntTermTree(const std::string& s, const std::string& fv,
                          TImage* pImageTree = nullptr, TImage* pImageGraph2D = nullptr);
    // Depth 3 and all six switches off: pOption is accepted but not read
    // (the pages that use this form fill their records only in part).
    TIntTermTree(const std::string& s, const std::string& fv, const TOption& pOption,
                 TImage* pImageTree = nullptr, TImage* pImageGraph2D = nullptr);
    ~TIntTermTree() override;
    TIntTermTree(const TIntTermTree&) = delete;
    TIntTermTree& operator=(const TIntTermTree&) = delete;

    const char* className() const override { return "TIntTermTree"; }

    // This level's error; pos is always 0. Mutable because noError takes
    // over the derivative level's error 9.
    mutable TError intTermTreeError;
    // The greatest nesting depth of partial integration.
    int aktMaxAnzPartiell = 3;
    // The degree check of partial integration has reported that the depth
    // is too small; integrate then makes no second attempt.
    bool gradGemeldet = false;
    // integrate first rewrites products of sine and cosine into sums.
    bool trigProduktErsetzen = false;
    // The step lines of the last integrate (TString); owned.
    TListe intRegelliste;
    // The letters of the term and those reserved for substitutions.
    TVarSet bezeichnerSet;

    // A new tree of the decimal text of the term with a deep copy of the
    // nodes, the same variable, switches, depth, pictures, variable values
    // and solution variable; the step lines and the state of integrate are
    // not copied.
    TIntTermTree* copy() const override;

    std::string ebenenFehlerText() const override;
    bool noError() const override;
    void resetError() override;
    // The message of an intTermTreeError number (the text of 6 depends on
    // aktMaxAnzPartiell, and names the limit of the number model when a
    // coefficient fell below it); empty for 0 and unknown numbers.
    std::string intErrorText(int number) const;

    // Replaces the term by an antiderivative with respect to
    // funktionsVariable and writes the steps into intRegelliste. lnAbs puts
    // every ln argument of the result into abs; erstPartiell tries partial
    // integration before substitution for products; umgeformterTerm
    // receives the rewritten integrand when the simplification before
    // integrating changed its text (else the empty text). On failure the
    // tree holds the term as before and the error is set.
    void integrate(bool lnAbs, bool erstPartiell, TZahlDarstellung darstellung,
                   std::string& umgeformterTerm);

    // Some number leaf of b holds a typed number that 80 bits do not hold
    // (1,00000000000000000002, not 12345678901234567); a leaf marked as
    // computed counts only with mitGerechneten.
    static bool ungehalteneZahlEnthalten(const TBinTreeNode* b, bool mitGerechneten);
    // Calls f with the leaves of b, one after another, until f returns
    // true; whether it did.
    template <class F>
    static bool blattFinden(const TBinTreeNode* b, F f)
    {
        std::vector<const TBinTreeNode*> offen{b};
        while (!offen.empty()) {
            const TBinTreeNode* n = offen.back();
            offen.pop_back();
            if (n == nullptr)
                continue;
            if (n->left == nullptr && n->right == nullptr) {
                if (f(n))
                    return true;
                continue;
            }
            offen.push_back(n->left);
            offen.push_back(n->right);
        }
        return false;
    }

private:
    // ===== frame (Inttermclss.cpp) =========================================
    bool eingabePruefen();
    // The dispatcher: the antiderivative of the subtree held in b as a new
    // subtree (the caller owns it), or nullptr. b may be rewritten in place.
    TBinTreeNode* integriere(TBinTreeNode*& b);
    TBinTreeNode* integriereMitTiefe(TBinTreeNode*& b);
    // Takes the next free letter from z down to a (never e) into
    // bezeichnerSet; false (v unchanged) when none is left.
    bool neueVariable(std::string& v);
    void variableFreigeben(const std::string& v);
    static std::string differential(const std::string& v) { return "d" + v; }
    std::string dx() const { return differential(funktionsVariable); }
    void lnBetragSetzen(TBinTreeNode*& b);

    // Appends one step line.
    void regelZeile(std::string zeile);
    // Removes the step lines from index anzahl to the end.
    void zeilenEntfernen(int anzahl);
    // Sets this level's error number.
    void intFehler(int number) const { intTermTreeError.number = number; }
    // The variable of integration occurs as a token in b.
    bool enthaeltX(const TBinTreeNode* b) const;
    // The token text occurs in b.
    static bool enthaeltToken(const TBinTreeNode* b, const std::string& token);
    static bool istAufruf(const TBinTreeNode* b);
    // Some number leaf of b holds more digits than 15 (a typed number the
    // 80-bit values do not hold).
    static bool langeZahlEnthalten(const TBinTreeNode* b);
    bool istPotenz(const TBinTreeNode* b) const;
    // The standard result line of a rule.
    void ergebnisZeile(const std::string& integrand, const TBinTreeNode* ergebnis);
    // n simplified (simplify on the subtree); nullptr stays nullptr.
    TBinTreeNode* vereinfacht(TBinTreeNode* n);
    // The letter v, taken by neueVariable, is given back when the holder
    // goes out of scope.
    class TBuchstabe {
    public:
        explicit TBuchstabe(TIntTermTree& baum) : baum_(baum) { frei_ = baum_.neueVariable(v_); }
        ~TBuchstabe()
        {
            if (frei_)
                baum_.variableFreigeben(v_);
        }
        TBuchstabe(const TBuchstabe&) = delete;
        TBuchstabe& operator=(const TBuchstabe&) = delete;
        bool frei() const { return frei_; }
        const std::string& text() const { return v_; }

    private:
        TIntTermTree& baum_;
        std::string v_;
        bool frei_ = false;
    };

    // ===== verdicts on numbers (Inttermclss_exakt.cpp) ======================
    // The sign of value(n) - zaehler/nenner for a subtree n without a
    // letter: -1, 0 or 1; nullopt when n has no value here (a letter, a
    // domain violation, a zero divisor). A number leaf whose text holds its
    // value (a typed number, a number the simplifier wrote with its value)
    // is an exact rational, and a subtree of them with + - * /, whole
    // powers, abs, sign and roots of squares is decided exactly; anything
    // else (pi, e, roots, function values, a leaf keeping a computed value
    // that its text rounds) by the relative rule of core/nullRegel.h, each
    // value carrying the bound of its rounding. No fixed bound decides.
    std::optional<int> zahlVergleich(const TBinTreeNode* n, long long zaehler, long long nenner = 1);
    // The same for a number or constant leaf b (nullopt for any other node).
    std::optional<int> blattVergleich(const TBinTreeNode* b, long long zaehler,
                                      long long nenner = 1) const;
    // faktor*value(n) + summand, or its reciprocal, computed exactly where
    // n is exact and rounded once; nullopt where n has no value or the
    // reciprocal's divisor is 0.
    std::optional<long double> zahlGerundet(const TBinTreeNode* n, int faktor, long long summand,
                                            bool kehrwert);
    // The exact value of a subtree n without a letter where zahlVergleich
    // decides it exactly (typed numbers with all their digits, + - * /,
    // whole powers); nullopt for inexact data and where n has no value.
    std::optional<mpq_class> zahlExakt(const TBinTreeNode* n);
    // The exact value of the number leaf b where it holds more digits than
    // a decimal of 15 digits (its 80-bit value rounds it); nullopt for
    // every other node.
    std::optional<mpq_class> langerZahlWert(const TBinTreeNode* b) const;
    // A number node of -value(b) for a number leaf b: with all the digits
    // of a long one.
    TBinTreeNode* negierteZahl(const TBinTreeNode* b);

    // ===== elementary rules and table integrals (Inttermclss_regeln.cpp) ===
    TBinTreeNode* integriereKonstante(const TBinTreeNode* b);
    TBinTreeNode* integriereVariable();
    TBinTreeNode* summenRegel(TBinTreeNode*& b);
    // A quotient with a number factor far from 1 (10^(-20)/x^2, held as
    // 1/(10^20*x^2)): the factor rule on factor*(rest), nullptr otherwise.
    TBinTreeNode* quotientMitZahlFaktor(TBinTreeNode*& b);
    TBinTreeNode* faktorRegel(TBinTreeNode*& b);
    TBinTreeNode* lineareVerkettung(TBinTreeNode*& b);
    TBinTreeNode* logarithmengesetz(const TBinTreeNode* b);
    TBinTreeNode* potenzRegel(TBinTreeNode*& b);
    TBinTreeNode* exponentialRegel(const TBinTreeNode* b);
    TBinTreeNode* tabellenIntegral(const TBinTreeNode* b, TKindOfFunction f);
    TBinTreeNode* malEinsPartiell(const TBinTreeNode* b);
    TBinTreeNode* absRegel(TBinTreeNode*& b);
    // ln(abs(v)) with v = a*x + c (the simplifier writes ln(x^2) as
    // 2*ln(abs(x))): the antiderivative of ln(v) with abs in its ln; nullptr
    // for any other term.
    TBinTreeNode* lnBetragIntegral(const TBinTreeNode* b);
    // abs(v)^z with v = a*x + c and a number z other than -1 (the simplifier
    // writes (x^2)^(1/3) as abs(x)^(2/3)): sign(v)*abs(v)^(z+1)/((z+1)*a); and
    // sqrt3(v)^z: 3*sqrt3(v)^(z+3)/((z+3)*a) (ln(abs(v))/a for z = -3); both
    // hold on both sides of the zero of v; nullptr for any other term.
    TBinTreeNode* betragPotenzIntegral(const TBinTreeNode* b);
    TBinTreeNode* signRegel(const TBinTreeNode* b);

    // ===== partial integration (Inttermclss_partiell.cpp) ====================
    TBinTreeNode* integriereProdukt(TBinTreeNode*& b);
    TBinTreeNode* partielleIntegration(TBinTreeNode*& b);
    void partiellKopfSchreiben(const std::string& uText, const std::string& uName,
                               const std::string& vName, const std::string& vText);
    // One level: u is differentiated, vStrich integrated (both stay the
    // caller's).
    TBinTreeNode* partiellSchritt(const TBinTreeNode* u, TBinTreeNode*& vStrich);
    // True in the equation case (the remaining integral q is a multiple of
    // the starting one).
    bool ausgangsintegralPruefen(const TBinTreeNode* q, int n, const std::string& uName,
                                 const std::string& vName);

    // ===== substitution (Inttermclss_substitution.cpp) =======================
    TBinTreeNode* substitution(TBinTreeNode*& b);
    TBinTreeNode* substituieren(const TBinTreeNode* a, TBinTreeNode*& g, int art,
                                const std::string& v);
    // H still holds the function variable: solves zText = v for it and
    // puts the solution into H.
    bool variableErsetzen(TIntTermTree& H, const std::string& zText, const std::string& zVoll,
                          const std::string& v);
    // The text of b in t with all the digits of its computed numbers, for a
    // term that goes on as a text (a rounding would change it); the text
    // gettermstring gives where such a number is written with an exponent.
    // geschrieben (where given) receives the tree the text was written
    // from, whose number leaves hold the values the text's leaves stand for.
    static std::string alleZiffern(TIntTermTree& t, const TBinTreeNode* b,
                                   std::unique_ptr<TBinTreeNode>* geschrieben = nullptr);
    // A copy of b in which each decimal leaf that keeps a value apart from
    // its rounded text (1/3 held by 0,333333333333333) and stands for a
    // fraction within its own rounding, as the fraction form takes it
    // (core/bruchSuche.h), is that fraction: a quotient of whole numbers.
    TBinTreeNode* bruchBlaetterEinsetzen(const TBinTreeNode* b);
    // Whether F' agrees with f at sample positions on both sides of the
    // origin, spread over about a period (by differences of F, without a
    // draw from the random generator).
    bool aufGanzerPeriodeRichtig(const std::string& f, const TBinTreeNode* F);
    // Whether b holds a letter other than the variable of integration.
    bool andererBuchstabe(const TBinTreeNode* b) const;
    // The exact values of the number terms of the typed integrand that no
    // decimal of 15 digits holds (10^12/7, 2/3), collected when integrate
    // starts and handed on to the trees of a substitution. The simplifier
    // folds such a quotient into a leaf that keeps its 80-bit value apart
    // from its rounded text; through a text (the inverse of the inner
    // term, the back-substitution) it goes on as this exact quotient.
    std::vector<mpq_class> getippteBrueche;
    static constexpr std::size_t maxGetippteBrueche = 32;
    void getippteBruecheSammeln(const TBinTreeNode* b);
    // The number leaf b keeps an 80-bit value apart from its text, and that
    // value is one of getippteBrueche (or its negative) rounded, within a
    // few units in its last place (the fold of 10^12/7, or of 1/3*10^12 in
    // two roundings): that rational; nullopt for every other node.
    std::optional<mpq_class> gehaltenerBruch(const TBinTreeNode* b) const;
    // After zahlWerteUebernehmen(von, nach): a leaf of von that keeps a
    // value apart from its text and was written as m*10^(k)
    // (-7,14285714285714*10^(-11)) gives its mantissa leaf m in nach the
    // share of that value, so that the product is the kept value, not its
    // 15 digits.
    void exponentWerteUebernehmen(const TBinTreeNode* von, const TBinTreeNode* nach);
    // Whether b is built of exact numbers and the variable of integration
    // by + - * and powers with whole exponents from 0 up (a polynomial as it
    // stands).
    bool polynomAufgebaut(const TBinTreeNode* b) const;
    // Whether b is a power of such a polynomial linear in the variable of
    // integration with a whole exponent of -2 or below ((x-2)^(-3)).
    bool negativePotenzLinear(const TBinTreeNode* b) const;
    // x occurs in z both inside a transcendental part (a call other than
    // abs, sign and the roots, or a power with x in its exponent) and
    // outside of every such part, as in x^2-tan(x): z = v then has no
    // solution for x in closed form, and the solver is not asked.
    bool ohneUmkehrung(const TBinTreeNode* z) const;
    // Walks b for ohneUmkehrung: sets aussen and innen where x occurs;
    // false when b nests too deep to be walked.
    bool umkehrungLesen(const TBinTreeNode* b, bool transzendent, bool& aussen, bool& innen,
                        int tiefe) const;
    void potenzNachRechts(TBinTreeNode*& g);

    // ===== inner terms with a two-branch inverse (Inttermclss_substweg.cpp)
    // z is x^k or e^(c*x^k) with an even k (2..maxZweideutigExponent) and a
    // number c other than 0: x from z = v has two branches, which the
    // solver would list, so the substitution needs no solver to fail.
    bool umkehrungZweideutig(const TBinTreeNode* z) const;
    bool geradePotenzVonX(const TBinTreeNode* b) const;
    static constexpr std::int64_t maxZweideutigExponent = 20;
    // z = v is, once what the solver undoes step by step is taken off z (a
    // summand or factor without x, the power of a term with x by a number),
    // a polynomial equation in x of a degree above maxLoeserGrad, which has
    // no inverse the solver finds; it is not asked.
    bool umkehrungJenseitsDesGrades(const TBinTreeNode* z) const;
    // The lowest and highest exponent of x in b as a sum of powers of x
    // (negative ones too) read from its form, without multiplying out (a
    // sum spans the exponents of its parts, a product adds them); nullopt
    // where b is no such sum (a negative power or a quotient of a sum).
    struct TFormSpanne {
        std::int64_t tief = 0;
        std::int64_t hoch = 0;
    };
    std::optional<TFormSpanne> formSpanne(const TBinTreeNode* b, int tiefe) const;
    // the highest degree of a polynomial equation the solver solves
    // (beyond it, power terms and equations in x^k of degree 2)
    static constexpr std::int64_t maxLoeserGrad = 10;
    // Off in tests that compare with asking the solver every time.
    bool substwegNutzen = true;

    // ===== inverse-function forms and root integrals (Inttermclss_arcus.cpp)
    enum class TArcusForm { keine, arcsinus, arctangens, arsinush, arcosinush };
    // n is a power of 2 of a base whose derivative is free of x (q a copy
    // of the base, p its derivative), or a constant multiple of one inside
    // a product chain (q then takes the root of the constant).
    bool linearesQuadrat(const TBinTreeNode* n, std::unique_ptr<TBinTreeNode>& p,
                         std::unique_ptr<TBinTreeNode>& q);
    bool vielfachesLinearesQuadrat(const TBinTreeNode* n, std::unique_ptr<TBinTreeNode>& p,
                                   std::unique_ptr<TBinTreeNode>& q);
    bool quadratErkennen(const TBinTreeNode* n, std::unique_ptr<TBinTreeNode>& p,
                         std::unique_ptr<TBinTreeNode>& q);
    // n has no variable and the value a/b (decided as zahlVergleich does).
    bool istZahlwert(const TBinTreeNode* n, long long a, long long b);
    // N = 1 + q^2 (aus 1) or N = -1 - q^2 (aus -1).
    bool arctanNennerErkennen(const TBinTreeNode* N, std::unique_ptr<TBinTreeNode>& p,
                              int& aus, std::unique_ptr<TBinTreeNode>& q);
    // N = c + q^2 or c - q^2 with a number c, rewritten as c*(1 +- Q^2) or
    // c*(-1 + Q^2); q becomes Q and p its derivative, c the number |c|.
    bool wurzelRadikandErkennen(const TBinTreeNode* N, std::unique_ptr<TBinTreeNode>& p,
                                bool& neg, std::unique_ptr<TBinTreeNode>& c,
                                std::unique_ptr<TBinTreeNode>& q);
    // The antiderivative of b is name(inner)/divisor for the form found.
    TArcusForm arcusFormErkennen(const TBinTreeNode* b, std::unique_ptr<TBinTreeNode>& divisor,
                                 std::unique_ptr<TBinTreeNode>& inner);
    TBinTreeNode* arcusStammfunktion(TArcusForm form, std::unique_ptr<TBinTreeNode> divisor,
                                     std::unique_ptr<TBinTreeNode> inner);
    TBinTreeNode* wurzelIntegral(TBinTreeNode*& b);
    TBinTreeNode* arcusVonKehrwert(TBinTreeNode*& b);

    // ===== squares of angle and hyperbolic functions (Inttermclss_quadrat.cpp)
    TBinTreeNode* quadratWinkelfunktion(TBinTreeNode*& b);
    TBinTreeNode* hypQuadratIntegral(const TBinTreeNode* a, bool cosh, const TBinTreeNode* d);

    // ===== rational integrands (Inttermclss_rational.cpp) ====================
    TBinTreeNode* rationaleFunktion(TBinTreeNode*& b);
    TBinTreeNode* ableitungImZaehler(const TBinTreeNode* b);
    // The same on the exact values of the leaves, for terms with numbers of
    // more digits than 80 bits hold: the factor is the numerator over the
    // derivative of the denominator, simplified to a number.
    TBinTreeNode* ableitungImZaehlerGenau(const TBinTreeNode* b);
    TBinTreeNode* bruchAufteilen(const TBinTreeNode* c);
    TBinTreeNode* partialbruchIntegral(const TBinTreeNode* b);
    TBinTreeNode* arctanIntegral(const TBinTreeNode* b);
    TBinTreeNode* logarithmusIntegral(const TBinTreeNode* b);
    // The coefficients of b as a polynomial in the variable of integration,
    // lowest power first, read from the tree as it stands; false for any
    // other term.
    bool polynomLesen(const TBinTreeNode* b, std::vector<long double>& p, int tiefe) const;
    // The same with the exact values of the number leaves (zahlExakt);
    // false where a coefficient is not known exactly.
    bool polynomExaktLesen(const TBinTreeNode* b, std::vector<mpq_class>& p, int tiefe);
    // The way of the partial fractions for the quotient c (a numerator of
    // degree below 2 over a denominator of degree 2) whose coefficients are
    // known exactly but not all held by the solver's 80-bit values (a
    // typed number of more than 15 digits): its verdict on the
    // discriminant may then differ from the exact one.
    enum class TExakteZerlegung {
        solver,     // the solver decides as exactly (or c is no such quotient)
        zerlegt,    // split here from the exact zeros of the denominator
        unmoeglich, // no decomposition: the zeros need more digits than the
                    // solver and the term hold, nor does the solver decide
        zuDicht     // distinct zeros that cannot be written apart
                    // (TSolveTermTree::nennerNullstellenBestimmen)
    };
    // c is a quotient of polynomials whose coefficients are known exactly,
    // and one of them is not held by the solver's 80-bit values.
    bool genauerAlsLoeser(const TBinTreeNode* c);
    TExakteZerlegung exaktZerlegen(TBinTreeNode* c, TBinTreeNode*& s1, TBinTreeNode*& s2,
                                   TZerlegungsArt& art);
    // c = Z/N with N of degree 2 and Z of degree 2 or more, all their
    // coefficients known exactly, where the solver's 80-bit values do not
    // decide as exactly (rationalesPolynom::loeserWegGenau): G receives the
    // quotient polynomial and R the remainder over N (nullptr for the
    // remainder 0), divided exactly as the algebra menu's partial fractions
    // divide. false (nothing built) otherwise. (With nennerGrad 1 the same
    // for N of degree 1 and Z of degree 1 or more, where a coefficient is
    // not held by 80 bits.)
    bool exaktTeilen(const TBinTreeNode* c, TBinTreeNode*& G, TBinTreeNode*& R, std::size_t nennerGrad = 2);
    // The polynomial p in the variable of integration, highest power
    // first, its numbers as exakterKnoten writes them; nullptr where one
    // has no node.
    TBinTreeNode* polynomKnoten(const std::vector<mpq_class>& p);
    // A number node of the exact value q: a leaf whose text is q where a
    // decimal text holds it, else the quotient of two whole numbers. A
    // leaf of more digits than 15 is marked as computed (shown rounded
    // once) unless gerechnet is false: a value typed keeps its digits.
    TBinTreeNode* exakterKnoten(const mpq_class& q, bool gerechnet = true);
    // The quotient c of polynomials (a denominator of degree 1 or 2)
    // divides into a polynomial and partial fractions whose coefficients
    // 80 bits hold: false when one of them (or of the integrals of ln and
    // arctan that follow) is not 0 but lies beyond the range of 80 bits
    // (below the smallest normal number, or a product of numbers that are
    // not 0 that came out 0). A coefficient within the range is held
    // however small (4*10^(-18) of x^2/(x-0,000000002)). True for anything
    // it cannot read.
    bool bruchZerlegungDarstellbar(const TBinTreeNode* c) const;
    // b holds a number that is not 0 but so small that the simplifier
    // takes it for 0 (and the fraction text writes it as 0).
    bool winzigeZahl(const TBinTreeNode* b) const;

    // ===== reciprocals of angle and hyperbolic functions (Inttermclss_kehrwert.cpp)
    // n = a*x + c: a and c as new subtrees.
    bool linearZerlegen(const TBinTreeNode* n, std::unique_ptr<TBinTreeNode>& a,
                        std::unique_ptr<TBinTreeNode>& c);
    bool vielfachesDerVariablen(const TBinTreeNode* n, std::unique_ptr<TBinTreeNode>& a);
    bool konstanterSummand(const TBinTreeNode* n, std::unique_ptr<TBinTreeNode>& c);
    TBinTreeNode* kehrwertWinkelfunktion(TBinTreeNode*& b);
    TBinTreeNode* kehrwertCosh(TBinTreeNode*& b);

    // ===== the direct route of polynomials (Inttermclss_polynomweg.cpp) =====
    // The integrands the route takes: a sum of number multiples of whole
    // powers of the variable, written with + - * ^ and number leaves only,
    // each power at most once; a power (a*x+b)^n of such a linear sum with
    // a whole n from 2 on; 1/x^n and x^(-n) with a whole n from 2 on.
    enum class TPolynomweg { keiner, polynom, linearePotenz, kehrwertPotenz };
    // Brings such an integrand to the form the first simplification of
    // integrate leaves (a polynomial with the lowest power leftmost, the
    // power of its linear base so written, 1/x^n), without the loop of
    // passes; the check for binomial expansion is not needed for them
    // either. keiner (b unchanged) for any other term, for switches other
    // than the pages' ones and while an error or a cancel is pending.
    // nurWieForm: only a polynomial written like its form up to the order
    // of its summands (a number first and not 1 in every product, no power
    // 1, a negative number only in the leftmost summand), which is shown as
    // its form is.
    TPolynomweg polynomwegVereinfachen(TBinTreeNode*& b, bool nurWieForm = false);
    // One summand of such a sum: its exponent and its coefficient.
    struct TPolynomwegMonom {
        std::int64_t exponent = 0;
        long double koeff = 0;
        // koeff's exact value where its leaf holds one with more digits
        // than 15 (1,0000000000000000000000001), which koeff rounds
        std::optional<mpq_class> lang;
    };
    // b is such a sum; monome receives its summands in the order read.
    bool polynomwegForm(const TBinTreeNode* b, std::vector<TPolynomwegMonom>& monome,
                        bool* wieForm = nullptr) const;
    // The polynomial of the monomials (in any order) in that form.
    TBinTreeNode* polynomwegBauen(std::vector<TPolynomwegMonom>& monome);
    // While integrate works on an integrand of the route (its first
    // attempt): the power rule on x^k (also on 1/x^n and on powers of the
    // linear base) and the factor rule on c*x^k write the results their
    // simplifications give without running them. nullptr when b is no such
    // power.
    TBinTreeNode* polynomwegPotenz(const TBinTreeNode* b, const std::string& bText);
    // The sum rule on a polynomial of the route leaves the sum of the two
    // antiderivatives as it stands where both are sums of plain pieces:
    // number*x, number*x^m or x^m (numbers other than 0 and 1, only the
    // leftmost (links) negative, m from 2 on), on which a pass of the
    // simplifier changes nothing.
    bool polynomwegSchlicht(const TBinTreeNode* n, bool links) const;
    // The power rule on b = u^k (k a whole number other than -1): its
    // lines, with u^(k+1)/(k+1) shown as built, and the simplified result
    // v*u^(k+1), whose text ergebnisText receives.
    TBinTreeNode* polynomwegPotenzregel(const TBinTreeNode* b, std::string& ergebnisText);
    // The rule of x on the route: x^2/2 with its line, whose text it writes
    // itself.
    TBinTreeNode* polynomwegVariable();
    // 1/x^n and (a*x+c)^n of the route (nullptr for any other term).
    TBinTreeNode* polynomwegKehrwert(const TBinTreeNode* b);
    TBinTreeNode* polynomwegLinearePotenz(const TBinTreeNode* b);
    // The factor rule on c*x or c*x^k (c a number); nullptr for any other
    // product and when the antiderivative of the power fails.
    TBinTreeNode* polynomwegProdukt(TBinTreeNode*& b);
    // e = c*F with F the antiderivative of x or x^k as the rules leave it:
    // e becomes c*F simplified; false (e unchanged) for any other form.
    bool polynomwegFaktor(TBinTreeNode*& e);
    static constexpr std::int64_t maxPolynomwegExponent = 60;
    bool polynomwegLaeuft = false;
    // The texts of the integrand of the route and of its parts, made once
    // while the first attempt runs (the rules show every part as their
    // parent's operand and again in their own lines); cleared after it.
    std::vector<std::pair<const TBinTreeNode*, std::string>> polynomwegTexte;
    // text(b), made once while the route runs for a part of its integrand
    // (the first entry of polynomwegTexte).
    std::string polynomwegText(const TBinTreeNode* b);
    // The text of a sum of the route's polynomial form as the display shows
    // it (text(b) for any other term).
    std::string polynomwegAnzeige(const TBinTreeNode* b);
    // Off in the tests that compare with the long way.
    bool polynomwegNutzen = true;

    // ===== the direct division by a linear term (Inttermclss_divisionsweg.cpp)
    // c = P/(x+b) or P/(-x+b) with P a plain polynomial of whole
    // coefficients (degree 1 to 8) and a whole b other than 0, all of them and the
    // quotient's and remainder's coefficients at most 10^6 in size, with
    // the switches of the pages (quotients into products, the Pythagorean
    // sums, no hyperbolic forms replaced): G
    // receives the quotient polynomial, R the remainder over the
    // denominator (nullptr for remainder 0) and c their sum, as the
    // polynomial division leaves them. false (nothing changed) otherwise.
    bool divisionswegTeilen(TBinTreeNode*& c, TBinTreeNode*& G, TBinTreeNode*& R);
    // Off in the tests that compare with the long way.
    bool divisionswegNutzen = true;

    // ===== the second attempt of integrate (Inttermclss.cpp) ==================
    // Where the first attempt began, and what it drew up to the text of its
    // result. A second attempt on the same term (texts and shape) in the
    // same state repeats the first one step by step, the degree check of
    // partial integration aside, which no longer runs once a solution is
    // known: its result is the first one's and would lose to it (the
    // shorter text wins, the first on a tie). It is left out, and the
    // random numbers it would have drawn are passed over, so that the draws
    // after integrate stay as they were. (The derivative and solver lines
    // the rules leave in diffRegelListe and solveRegelliste, which
    // integrate never shows, are then those of the first attempt only.)
    struct TErsterVersuch {
        TAbbild term;
        TOption option;
        TVarSet bezeichner;
        bool richtung = false;
        bool drittesPotenzGesetz = false;
        bool abgebrochen = false;
        std::uint64_t zufall = 0;
        std::uint64_t zufallDanach = 0;
        // readings of the direction, before and after
        std::uint64_t richtungGelesen = 0;
        std::uint64_t richtungGelesenDanach = 0;
    };
    void ersterVersuchBeginnt(TErsterVersuch& v);
    // True when the second attempt would repeat the first (v); the random
    // numbers it would have drawn are then passed over.
    bool zweiterVersuchWiederholt(const TErsterVersuch& v);
    // The random numbers the degree checks of the first attempt drew, and
    // whether one of them set an error.
    std::uint64_t gradPruefungZuege = 0;
    bool gradPruefungFehler = false;
    // Off in tests that compare with the second attempt run in full.
    bool wiederholungAuslassen = true;
    // integrate lets getterm take display texts it made before (see
    // TAnzeigenMerken); off in tests that compare with making every text.
    bool anzeigenMerkenNutzen = true;

    // A remembered error 7 or 9 that integrate reports when both attempts
    // fail; cleared at the start of every integrate.
    int merkeFehlerNummer = 0;
    // At or below this size a number of an antiderivative is one that some
    // value checks of the simplifier take for 0 (they take 1e-16 for 0):
    // an antiderivative that holds one is checked by its derivative
    // (stammfunktionPasst) before it is given. The bound only chooses
    // which antiderivatives are checked; the verdict is the relative
    // comparison of F' with f, so a correct antiderivative of typed
    // numbers is not refused for the size of a coefficient. The rules
    // refuse a coefficient only where 80 bits do not hold it.
    static constexpr long double kleinsterKoeffizient = 1e-15L;
    // An antiderivative held a coefficient at or below kleinsterKoeffizient
    // and its derivative did not give the integrand back (a rule lost a
    // part of it), or a rule met a coefficient beyond the range of 80
    // bits: every other way to the antiderivative meets it too, so
    // integrate ends with error 6. Cleared at the start of every integrate.
    bool koeffizientZuKlein = false;
    // Sets koeffizientZuKlein and error 6.
    void koeffizientZuKleinMelden();
    // The partial fractions met a denominator whose distinct zeros cannot
    // be written apart (error fehlerNennerNullstellenZuDicht): no other way
    // integrates it either, so that the integrator refuses where the
    // algebra menu's decomposition does. Cleared at the start of every
    // integrate.
    bool nennerNullstellenZuDicht = false;
    // Whether F' agrees with f (relatively, 10^(-7)) wherever both are
    // defined among sample positions from 10^(-30) to 10^30: the check of
    // an antiderivative that holds a number at or below
    // kleinsterKoeffizient, which a rule may have lost a part of.
    bool stammfunktionPasst(const TBinTreeNode* f, const TBinTreeNode* F);
    // The same F after its simplification: true (with
    // koeffizientZuKleinMelden) when the part held the variable (mitX) and
    // F no longer does, so that all of F vanished on the way.
    bool teilOhneVariable(bool mitX, const TBinTreeNode* F);
    bool umformungsfehler = false;
    bool loesungGefunden = false;
    bool partiellGeloest = false;
    bool zuerstPartiell = false;
    bool lnBetragImText = false;
    bool gradMelden = false;
    int substZaehler = 0;
    int partiellZaehler = 0;
    // 1/(k+1) of a chain of partial integrations that closed as an equation
    // (the remaining integral k times the starting one, k counted with the
    // sign of the chain), rounded once from k's exact value.
    long double partiellKehrwert = 0;
    // u*v' of the outermost partial integration of the current chain; owned.
    std::unique_ptr<TBinTreeNode> partiellesAusgangsIntegral;
};
