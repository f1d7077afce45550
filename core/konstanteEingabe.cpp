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
        e.auswahlStart = pos < 3 ? 0 : pos - 2;
        e.auswahlLaenge = 3;
        return e;
    }
    if (t.varCount(variablen) > 0) {
        e.meldung = "Die Eingabe bei " + feld + " darf keine Variable enthalten";
        return e;
    }
    t.simplify();
    const long double w = t.noError() ? t.treeValue() : 0;
    if (!t.noError() || !std::isfinite(w)) {
        e.meldung = t.getErrorText() + " bei " + feld;
        return e;
    }
    e.ok = true;
    e.wert = w;
    return e;
}
