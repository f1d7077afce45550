#pragma once

// Shared by the tests of the solver: built trees, the lines of a step list,
// access to the solver's inner state, and a solver double for the kinds
// whose solvers are still missing.

#include "symbolic/solvetermclss.h"

#include "bench/listenDatei.h"
#include "core/baseClss.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

inline std::vector<std::string> zeilen(TListe& liste)
{
    std::vector<std::string> z;
    for (int i = 0; i < liste.count(); ++i)
        z.push_back(static_cast<const TString*>(liste.getElemN(i))->getValue());
    return z;
}

// The lines of a term or equation list file, without blank lines and
// lines starting with #.
inline std::vector<std::string> termDatei(const char* pfad)
{
    return listenZeilen(pfad);
}

inline std::vector<long double> werte(TListe& liste)
{
    std::vector<long double> w;
    for (int i = 0; i < liste.count(); ++i)
        w.push_back(static_cast<const TExtended*>(liste.getElemN(i))->getValue());
    return w;
}

// (value, multiplicity) pairs of an ordnungsliste.
inline std::vector<std::pair<long double, std::int64_t>> ordnungen(TListe& liste)
{
    std::vector<std::pair<long double, std::int64_t>> o;
    for (int i = 0; i < liste.count(); ++i) {
        const auto* e = static_cast<const TLoesungMitOrdnung*>(liste.getElemN(i));
        o.emplace_back(e->wert, e->ordnung);
    }
    return o;
}

template <class Baum = TSolveTermTree>
std::unique_ptr<Baum> gebaut(const std::string& text, const TOption& option = {})
{
    auto baum = std::make_unique<Baum>(text, option);
    baum->build();
    return baum;
}

// A new tree for a text (a copy of the root of a built tree).
inline TBinTreeNode* knotenAus(const std::string& text)
{
    TSimpTermTree t(text, TOption{});
    t.build();
    return t.root != nullptr ? t.root->copy() : nullptr;
}

// The display text of a term as the step lines show it (the display order
// of polynomials comes from the simplifier).
inline std::string anzeige(const std::string& term)
{
    TSimpTermTree t(term, TOption{});
    t.build();
    return t.getterm(false, TZahlDarstellung::alsBruch);
}

// Reaches the private state and the protected operations of the solver.
struct TSolveTermTreePruefer {
    static bool quadriert(const TSolveTermTree& t) { return t.quadriert; }
    static void setzeQuadriert(TSolveTermTree& t, bool q) { t.quadriert = q; }
    static TBinTreeNode* alteGleichung(const TSolveTermTree& t) { return t.alteGleichung; }
    // The equation as entered, as solve keeps it for the check.
    static void setzeAlteGleichung(TSolveTermTree& t, const std::string& text)
    {
        delete t.alteGleichung;
        t.alteGleichung = knotenAus(text);
    }
    static void probe(TSolveTermTree& t) { t.probeDurchfuehren(); }
    static void ordnungenBestimmen(TSolveTermTree& t) { t.ordnungenBestimmen(); }
    static TSortListe& hilfOrdnungsliste(TSolveTermTree& t) { return t.hilfOrdnungsliste; }
    static void untersuche(TSolveTermTree& t, TBinTreeNode*& n, bool loesen)
    {
        t.untersucheGleichung(n, loesen);
    }
    static void potenzgleichungLoesen(TSolveTermTree& t, TBinTreeNode*& e)
    {
        t.potenzgleichungLoesen(e);
    }
    static TListe* periodisch(TSolveTermTree& t, const TBinTreeNode* U, long double P,
                              long double w0)
    {
        return t.periodischeLoesungenImIntervall(U, P, w0);
    }
    static int sinQuadratKosinus(TSolveTermTree& t, const TBinTreeNode* T, long double& c,
                                 TKindOfFunction& f, long double& aQuadrat, long double& bEinfach)
    {
        std::unique_ptr<TBinTreeNode> U;
        return t.sinQuadratKosinusErkennen(T, c, f, U, aQuadrat, bEinfach);
    }
    static bool faktorenErmittelt(const TSolveTermTree& t) { return t.faktorenErmittelt; }
    static void abkuerzen(TSolveTermTree& t, bool ja) { t.umformungenAbkuerzen = ja; }
    static std::string gleichungsText(TSolveTermTree& t, const TBinTreeNode* e,
                                      TZahlDarstellung zd)
    {
        return t.gleichungsText(e, zd);
    }
    static bool anzeigeOhneZuege(const TSolveTermTree& t, const TBinTreeNode* n)
    {
        return t.anzeigeOhneZuege(n);
    }
    // The readings of the direction counted by the simplifier so far.
    static std::uint64_t richtungGelesen(const TSolveTermTree& t)
    {
        return t.reinheitsStand().richtung;
    }
    // The random draws and unreine steps counted by the simplifier so far.
    static std::pair<std::uint64_t, std::uint64_t> zuegeUndUnrein(const TSolveTermTree& t)
    {
        const auto stand = t.reinheitsStand();
        return {stand.zuege, stand.unrein};
    }
    static void exponentenZerlegen(TSolveTermTree& t, TBinTreeNode*& n)
    {
        t.exponentenZerlegen(n);
    }
    static void potenzenZusammenfassen(TSolveTermTree& t, TBinTreeNode*& n, bool& geaendert)
    {
        t.potenzenMitGleichenExponentenZusammenfassen(n, geaendert);
    }
    static bool koeffizienten(TSolveTermTree& t, TBinTreeNode*& n, koeffArray& koeff, int& grad)
    {
        std::unique_ptr<TBinTreeNode> variable;
        return t.koeffizientenBestimmen(n, variable, koeff, grad);
    }
    static long double diskriminante(TSolveTermTree& t, long double c, long double b,
                                     long double a)
    {
        return t.diskriminante(c, b, a);
    }
    static void linearfaktorAbspalten(TSolveTermTree& t, TBinTreeNode*& F, TBinTreeNode*& R,
                                      bool ausgeben, long double x0)
    {
        t.linearfaktorAbspalten(F, R, ausgeben, x0);
    }
    static bool polynomDividieren(TSolveTermTree& t, const TBinTreeNode* dividend,
                                  const TBinTreeNode* divisor, TBinTreeNode*& rest,
                                  TBinTreeNode*& quotient)
    {
        return t.polynomDividieren(dividend, divisor, rest, quotient);
    }
    // The sum chain the quadratic and biquadratic forms read.
    static bool summenkette(TSolveTermTree& t, TBinTreeNode*& n)
    {
        return t.summenketteBilden(n);
    }
    static bool istGeraderWert(long double x) { return TSolveTermTree::istGeraderWert(x); }
    static bool istUngeraderWert(long double x) { return TSolveTermTree::istUngeraderWert(x); }
    static bool istNatuerlicherWert(long double x)
    {
        return TSolveTermTree::istNatuerlicherWert(x);
    }
};

inline void einfuegen(TSortListe& liste, long double w)
{
    liste.insert(new TExtended(w, TSolveTermTree::loesungsToleranzBei(w)));
}

// The partial fractions of the built term of t: the whole part, the two
// fractions (each may be nothing) and the kind of decomposition.
struct PartialBrueche {
    std::unique_ptr<TBinTreeNode> ganz;
    std::unique_ptr<TBinTreeNode> s1;
    std::unique_ptr<TBinTreeNode> s2;
    TZerlegungsArt art = TZerlegungsArt::zaehlerLinearNennerZwei;
};

inline PartialBrueche partialBrueche(TSolveTermTree& t)
{
    TBinTreeNode* term = t.root->copy();
    TBinTreeNode* ganz = nullptr;
    TBinTreeNode* s1 = nullptr;
    TBinTreeNode* s2 = nullptr;
    PartialBrueche p;
    t.partialBruchZerlegung(term, ganz, s1, s2, p.art);
    delete term;
    p.ganz.reset(ganz);
    p.s1.reset(s1);
    p.s2.reset(s2);
    return p;
}

// Stands in for the closed solvers that later parts of the program bring:
// c + b*x = 0 gives -c/b and c + a*ln(x) = 0 gives e^(-c/a), without step
// lines; every other kind goes to the real dispatcher. With doppelt each
// solution is inserted twice. The kinds are read on the simplifier's normal
// form (a number left of the variable: -3+x), so the tests type their
// equations in that form.
class TLoeserDouble : public TSolveTermTree {
public:
    using TSolveTermTree::TSolveTermTree;
    bool doppelt = false;

protected:
    void loeserAufrufen(TArtTeile& k, TBinTreeNode*& t, bool loesen, int pass, TBinTreeNode*& F,
                        TBinTreeNode*& R, bool& weiter) override
    {
        long double x = 0;
        if (k.art == TTermArt::linear && k.b != 0)
            x = -k.c / k.b;
        else if (k.art == TTermArt::logarithmusMitBezeichner && k.a != 0)
            x = std::exp(-k.c / k.a);
        else {
            TSolveTermTree::loeserAufrufen(k, t, loesen, pass, F, R, weiter);
            return;
        }
        for (int i = 0; i < (doppelt ? 2 : 1); ++i)
            einfuegen(loesungsListe, x);
        erledigt = true;
    }
};
