/*
 * Turns the rows of the triangle calculator's grids into quantity arrays and back. Input goes
 * through a blank check, number reading and range checks into ziel, start and eingabeText; output
 * formats ziel into a grid column or a given array into labelled lines. The row index doubles as
 * the ordinal of TDreiecksGroesse throughout, so the enumeration, both text tables and the grid
 * rows must keep one order.
 */
#include "planimetry/dreieckunit.h"

#include <algorithm>
#include <optional>

#include "core/eingabeZahl.h"
#include "core/exakteZahl.h"
#include "core/Utils.h"

TDreiecksMethoden* dreiecksMethoden = nullptr;

namespace {

// Indexed by ordinal. An entry left out would be a null pointer, from which groessenName would
// then build a std::string.
constexpr const char* symbole[dreiecksGroessenAnzahl] = {
    "a", "b", "c", "alpha", "beta", "gamma", "ha", "hb", "hc", "wa",
    "wb", "wc", "sa", "sb", "sc", "r", "i", "A", "U",
};

bool istWinkel(TDreiecksGroesse q)
{
    return q == TDreiecksGroesse::winkelA || q == TDreiecksGroesse::winkelB ||
           q == TDreiecksGroesse::winkelC;
}

// True for an empty string too, since all_of holds on an empty range.
bool nurLeerzeichen(const std::string& s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

std::string TDreiecksMethoden::groessenName(G q)
{
    return symbole[static_cast<int>(q)];
}

std::string TDreiecksMethoden::tryStringGridEingabeToGroessenArray(
    const TPlanimetrieGitter& eingabe)
{
    // Cleared before reading, so skipped rows stay 0, which means not given. An error return
    // further down leaves the rows read so far in place.
    ziel = {};
    ziel2 = {};
    start = {};
    eingabeText = {};
    const int zeilen = std::min(eingabe.rowCount(), dreiecksGroessenAnzahl);
    for (int r = 0; r < zeilen; ++r) {
        const std::string text = eingabe.cells(1, r);
        if (nurLeerzeichen(text))
            continue;
        const G q = dreiecksGroesse(r);
        // The sides and angles are decided on their exact values, so a
        // number too long for its exact value is refused rather than taken
        // rounded (1; 1; 1,00000000000000000001^20000 was equilateral).
        TEingabeZahl zahl;
        const TEingabeLesung lesung = eingabeZahlLesen(text, zahl);
        if (const char* m = eingabeLesungMeldung(lesung))
            return m;
        // Catches the failed readings that have no message of their own; r = 3 is reported as row
        // 4 (alpha).
        if (lesung != TEingabeLesung::gelesen)
            return "Ungültige Eingabe in der " + ganzeZahl(r + 1) + ". Zeile (" +
                   groessenName(q) + ")";
        const long double wert = zahl.wert;
        // Written as a negation so that a NaN is refused as well.
        if (!(wert > 0))
            return "Eingegebene Werte müssen positiv sein (" + groessenName(q) + ")";
        ziel[q] = wert;
        start[q] = wert;
        eingabeText[static_cast<std::size_t>(r)] = text;
        // A typed angle by its exact value where it has one.
        const std::optional<mpq_class> exakt = istWinkel(q) ? exakterBruch(text) : std::nullopt;
        // With an exact value, 180° - 10^(-25)° passes although its long double may round to 180;
        // a term without one is judged by wert.
        if (istWinkel(q) && (exakt ? *exakt >= 180 : wert >= 180))
            return "Winkel müssen kleiner als 180° sein (" + groessenName(q) + ")";
    }
    return "";
}

void TDreiecksMethoden::ausgabeGroessenArray(TPlanimetrieGitter& ausgabe) const
{
    const int zeilen = std::min(ausgabe.rowCount(), dreiecksGroessenAnzahl);
    for (int r = 0; r < zeilen; ++r)
        ausgabe.setCells(1, r, zahl(ziel[dreiecksGroesse(r)]));
}

std::vector<std::string> TDreiecksMethoden::ausgabeGroessenArrayImMemo(
    const TDreiecksGroessenArray& gr) const
{
    static constexpr const char* labels[dreiecksGroessenAnzahl] = {
        "Seite a:\t\t\t",           "Seite b:\t\t\t",       "Seite c:\t\t\t",
        "alpha°:\t\t\t",            "beta°:\t\t\t",         "gamma°:\t\t\t",
        "Höhe auf a:\t\t",          "Höhe auf b:\t\t",      "Höhe auf c:\t\t",
        "Halbierende alpha:\t\t",   "Halbierende beta:\t\t", "Halbierende gamma:\t",
        "Seitenhalbierende a:\t",   "Seitenhalbierende b:\t", "Seitenhalbierende c:\t",
        "Radius Umkreis:\t\t",      "Radius Inkreis:\t\t",  "Flächeninhalt:\t\t",
        "Umfang:\t\t\t",
    };
    std::vector<std::string> zeilen;
    zeilen.reserve(dreiecksGroessenAnzahl);
    for (int r = 0; r < dreiecksGroessenAnzahl; ++r)
        zeilen.push_back(labels[r] + zahl(gr[dreiecksGroesse(r)]));
    return zeilen;
}
