#pragma once

// The algebra tab's controller: it arranges the tab for the chosen task,
// turns the typed text into term trees and carries out the term tasks
// (simplifying, the term tree, polynomial division, factorising, partial
// fractions) and the number-theory routines (prime factors, sieve,
// divisors, gcd). The tab itself is reached only through TAlgebraAnzeige,
// by the objectNames of its controls, so everything here runs headless.

#include "calculus/diffUnit.h"
#include "core/Utils.h"
#include "symbolic/solvetermclss.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TImage;

// The task chosen on the algebra tab; keineBerechnungAlgebra until a menu item
// has chosen one.
enum class TBerechnungAlgebra {
    berechnePrimZerlegung, berechnePrim, berechneTeiler, berechneGgtKgV, berechneTermbaum,
    berechneDivision, berechneFaktorisieren, berechneGleichungLoesen, berechneCardano,
    berechneUngleichungLoesen, berechneParameterLoesen, berechnePartialBruch,
    keineBerechnungAlgebra
};

// The algebra tab as its controller sees it. ergebnisZeile appends to the
// memo "MemoAlgebraErgebnisse"; the other calls address controls by their
// objectName. The tab implements it; tests implement it with plain fields.
class TAlgebraAnzeige : public TAnalysisAnzeige {
public:
    // Enables or disables the control of that name.
    virtual void aktivSetzen(const std::string& /*objektName*/, bool /*aktiv*/) {}
    // The caption of a group box, or the label of a labelled edit.
    virtual void beschriftungSetzen(const std::string& /*objektName*/, const std::string& /*text*/) {}
    // Gives the control of that name the focus.
    virtual void fokusSetzen(const std::string& /*objektName*/) {}
    // The picture the term trees are drawn on (ImageAlgebra); nullptr when
    // there is none.
    virtual TImage* termBild() { return nullptr; }
};

class TAlgebraMethoden {
public:
    // The most elements (without brackets) a typed term may have.
    static constexpr int maxElemente = 100;
    // The degree limit of division, factorising and partial fractions.
    static constexpr int maxGradDifferenz = 20;

    TAlgebraMethoden();
    ~TAlgebraMethoden();
    TAlgebraMethoden(const TAlgebraMethoden&) = delete;
    TAlgebraMethoden& operator=(const TAlgebraMethoden&) = delete;

    // The term or equation typed in; replaced by every aufbauen. Owned.
    std::unique_ptr<TSolveTermTree> termTree;
    // The worked-on copy; its solveRegelliste is the worked solution that
    // "Lösungsweg" shows. Owned.
    std::unique_ptr<TSolveTermTree> vereinfachterTermTree;
    TZahlDarstellung zahlDarstellung = TZahlDarstellung::alsDezimalZahl;
    // The demonstration protocol: "Weiter" was pressed; a demonstration of
    // the prime factors or the gcd runs.
    bool weiter = false;
    bool demo = false;
    // The task chosen by the menu.
    TBerechnungAlgebra berechnungAlgebra = TBerechnungAlgebra::keineBerechnungAlgebra;
    // Not owned; may be nullptr (then nothing is shown).
    TAlgebraAnzeige* anzeige = nullptr;

    // --- arranging the tab ----------------------------------------------
    // Arranges the tab for berechnungAlgebra (after the tab's own
    // activation, which hides the optional controls).
    void aktivierenAlgebra();
    // Hides the optional controls, then objekteAlgebraLoeschen.
    void objekteAlgebraEntfernenUndLoeschen();
    // Clears the picture, the result edits, both memos and every worked
    // solution of the program.
    void objekteAlgebraLoeschen();

    // --- terms ----------------------------------------------------------
    // The simplifier switches of the tab (options group shown or not).
    void optionenAlgebraFestlegen(TSolveTermTree& t);
    // Parses s into termTree and answers the transformed text; empty after
    // a parse error, which is shown with the faulty place selected in the
    // edit labEdit.
    std::string aufbauen(const std::string& s, const std::string& labEdit);
    // Rebuilds the typed term (RadioButtonTerm checked) from input edit 1
    // or the transformed term from result edit 1, one node per "Weiter",
    // and draws its tree.
    void termBaeumeSchrittweiseZeichnen();
    // Draws the typed or the transformed tree (RadioButtonTerm) on the
    // tab's picture.
    void baumZeichnen();
    // Fills the picture white.
    void bildLoeschen();
    void division();
    void faktorisieren(bool ggfVereinfachen);
    void partialZerlegung();

    // --- equations ------------------------------------------------------
    // Solves the equation of termTree on a fresh copy in
    // vereinfachterTermTree.
    void loesen(bool mitParameter);
    // One result line: aus, or a text for the error state of t.
    void anzeigen(TSolveTermTree& t, const std::string& aus);
    // Checks the solution variable and the letters of t and sets t's
    // loesungsVariable and parameter.
    bool variableUndParameter(TSolveTermTree& t, const std::string& variable, bool& mitparameter);

    // --- number theory --------------------------------------------------
    // The factorisation of z ("2^3*3^2*5"), empty when z has no factor
    // below itself (prim true then). In demonstration mode every step goes
    // to the result memo and waits for "Weiter".
    std::string primfaktorzerlegung(std::int64_t z, bool& prim);
    // The primes from von to bis (2 <= von), ascending; the explanation goes
    // to the worked solution.
    std::vector<std::int64_t> sieb(std::int64_t von, std::int64_t bis);
    // The divisors of z other than 1 and z, ascending.
    std::vector<std::int64_t> teilerListe(std::int64_t z);
    // The greatest common divisor of a, b >= 1, step by step in
    // demonstration mode.
    std::int64_t ggt(std::int64_t a, std::int64_t b);
    // In demonstration mode: waits until "Weiter" is pressed or the
    // demonstration ends, then takes back the request.
    void warteAufWeiter();
    // Ends every step-by-step demonstration: the number-theory ones and the
    // step-wise building of both trees (the window closes, the program ends
    // or "Beenden" was pressed).
    void demonstrationBeenden();

    // Reads a constant term from the edit of that name (s names it in
    // messages); false after a shown error.
    bool zahlLesen(const std::string& labEdit, const std::string& s, long double& wert);

    // The lines of the step list of vereinfachterTermTree.
    std::vector<std::string> loesungsweg() const;
    // Appends a line to the worked solution.
    void regelZeile(const std::string& text);

    void melden(const std::string& text);
    void ergebnis(const std::string& text);
    void textSetzen(const std::string& name, const std::string& text);
    void sichtbar(const std::string& name, bool an);
    void aktiv(const std::string& name, bool an);
    void beschriftung(const std::string& name, const std::string& text);
    bool angekreuzt(const std::string& name) const;
    bool istSichtbar(const std::string& name) const;

private:
    void anteileAnzeigen();
    // termTree is a fraction of polynomials (else the message); the degrees.
    bool gebrochenRational(std::int64_t& zGrad, std::int64_t& nGrad);
    void termEingabe(const std::string& titel, bool gleichung);
    std::unique_ptr<TSolveTermTree> neuerBaum(const std::string& s);
    TImage* bild() const;

    // Reads the numbers of the edits the way the analysis tab does.
    TDiffMethoden eingabe;
};

// A whole number written with all its digits ("1000000000000000", not
// "1E15"): the number-theory tasks show values up to 10^18.
std::string ganzeZahlText(std::int64_t n);

// The long-lived instances, created by the main window at start-up.
extern TAlgebraMethoden* algebraMethoden;
