#include "core/eingabeZahl.h"

#include "core/Utils.h"
#include "core/exakteZahl.h"

#include <cmath>

namespace {

bool imBereich(long double x)
{
    const long double betrag = std::fabs(x);
    return betrag == 0 || (betrag >= kleinsterEingabeBetrag && betrag <= groessterEingabeBetrag);
}

} // namespace

TEingabeLesung eingabeZahlLesen(const std::string& text, TEingabeZahl& zahl)
{
    TExakteLesung lesung = exaktLesen(text);
    if (lesung.ausserhalb)
        return TEingabeLesung::ausserhalb;
    if (lesung.wert) {
        const mpq_class& q = *lesung.wert;
        // The rounded value decides the range only where the rational is not
        // 0: a tiny rational may round to 0 or a huge one to infinity.
        const long double r = gerundet(q);
        if (sgn(q) != 0 && (!std::isfinite(r) || r == 0 || !imBereich(r)))
            return TEingabeLesung::ausserhalb;
        zahl.wert = r;
        zahl.exakt = std::move(lesung.wert);
        return TEingabeLesung::gelesen;
    }
    long double x = 0;
    const bool lesbar = strToFloatOderTerm(text, x);
    if (lesung.zuGross) {
        // Its amount lies within the range (exaktLesen tells one beyond);
        // only its digits are too many.
        zahl.wert = lesbar && std::isfinite(x) && imBereich(x) ? x : 0;
        zahl.exakt.reset();
        return TEingabeLesung::zuVieleStellen;
    }
    if (!lesbar) {
        // A number beyond the 80-bit range (1E5000) is told by exaktLesen;
        // a step beyond it (e^(20000)) by bereichVerlassen.
        if (bereichVerlassen(text))
            return TEingabeLesung::ausserhalb;
        return TEingabeLesung::unlesbar;
    }
    if (!std::isfinite(x) || !imBereich(x) || bereichVerlassen(text))
        return TEingabeLesung::ausserhalb;
    zahl.wert = x;
    zahl.exakt.reset();
    return TEingabeLesung::gelesen;
}

TEingabeLesung gleitkommaZahlLesen(const std::string& text, long double& x)
{
    TEingabeZahl zahl;
    const TEingabeLesung lesung = eingabeZahlLesen(text, zahl);
    if (lesung == TEingabeLesung::gelesen) {
        x = zahl.wert;
        return lesung;
    }
    long double w = 0;
    if (lesung == TEingabeLesung::zuVieleStellen && strToFloatOderTerm(text, w) && std::isfinite(w) &&
        imBereich(w)) {
        x = w;
        return TEingabeLesung::gelesen;
    }
    return lesung;
}

const char* eingabeLesungMeldung(TEingabeLesung lesung)
{
    switch (lesung) {
    case TEingabeLesung::ausserhalb: return zahlBereichMeldung;
    case TEingabeLesung::zuVieleStellen: return zahlStellenMeldung;
    case TEingabeLesung::gelesen:
    case TEingabeLesung::unlesbar: break;
    }
    return nullptr;
}
