/*
 * Turns a typed constant into a value or a user message by building a term tree and testing it in
 * stages: parse error, variables, then value. The first failing stage fills the message and
 * returns with ok still false.
 */
#include "core/konstanteEingabe.h"

#include "core/simptermclss.h"

#include <cmath>

TKonstantenEingabe konstanteLesen(const std::string& text, const std::string& feld)
{
    TKonstantenEingabe e;
    TSimpTermTree t(text, TOption{});
    t.build();
    TVarSet variablen;
    if (!t.noError()) {
        e.meldung = t.getErrorText() + " bei " + feld;
        const int pos = t.getErrorPosition();
        // Position 5 gives start 3, so characters 3 to 5 are selected; positions below 3 clamp to
        // 0, since pos - 2 could turn negative.
        e.auswahlStart = pos < 3 ? 0 : pos - 2;
        e.auswahlLaenge = 3;
        return e;
    }
    // Counted on the tree as built, before simplify can change it.
    if (t.varCount(variablen) > 0) {
        // lg(2) reads as l*g*2: the letters were meant as a function, and
        // the message names it as every function field does.
        const std::string unbekannt = t.mathScan.unbekannteFunktion();
        e.meldung = unbekannt.empty() ? "Die Eingabe bei " + feld + " darf keine Variable enthalten"
                                      : TMathScan::unbekannteFunktionText(unbekannt);
        return e;
    }
    t.simplify();
    // The 0 only fills in after a failed simplify; the next check rejects it.
    const long double w = t.noError() ? t.treeValue() : 0;
    if (!t.noError() || !std::isfinite(w)) {
        e.meldung = t.getErrorText() + " bei " + feld;
        return e;
    }
    e.ok = true;
    e.wert = w;
    return e;
}

std::string unbekannteFunktionIn(const std::string& text)
{
    TSimpTermTree t(text, TOption{});
    t.build();
    // Asked without checking noError, so a failed build still reaches this query.
    const std::string name = t.mathScan.unbekannteFunktion();
    return name.empty() ? std::string() : TMathScan::unbekannteFunktionText(name);
}

std::string eingabeFehlerText(const std::string& text, const std::string& meldung)
{
    std::string unbekannt = unbekannteFunktionIn(text);
    return unbekannt.empty() ? meldung : unbekannt;
}
