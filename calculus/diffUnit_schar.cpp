// Curve families: the check of the family term, the parameter grid with the
// plotter's family bars, and the drawing of one member (with the fit to the
// value pairs, or the locus point of the function determination).

#include "calculus/diffUnit.h"

#include "core/funktionsWert.h"
#include "core/Utils.h"
#include "core/konstanteEingabe.h"
#include "core/mathscanclss.h"
#include "plotter/bestimmenUnit.h"
#include "plotter/plotterGraphen.h"
#include "symbolic/Inttermclss.h"

#include <cmath>
#include <cstdint>

namespace {

// Checks a family term against the parameter grid, reads each parameter's range into
// parameterArray and draws the curve for the current parameter values. istKurvenschar fixes
// anzParameter and the parameter letters, parameterScharInit adds bounds, step and start value and
// sets up the plotter's bars, and zeichneScharKurve puts the current values into a copy of
// scharTermtree. The letters and values must therefore be in place before a curve is drawn.
// parameterArray is the state the three steps share.
const char* const gitterName = "StringGridParameter";

std::string inAnfuehrung(const char* wort)
{
    return std::string("\"") + wort + "\"";
}

} // namespace

// Returns true only if the term's letters are exactly one function variable plus the expected
// number of parameters. On success the parameters' names are stored in parameterArray and written
// back to the grid.
bool TDiffMethoden::istKurvenschar(TDiffTermTree& t)
{
    // Row 0 of the grid is the heading, so 3 rows mean 2 parameters; the clamp keeps a missing
    // display or a long grid within parameterArray.
    anzParameter = anzeige != nullptr ? anzeige->gridZeilen(gitterName) - 1 : 0;
    anzParameter = std::clamp(anzParameter, 0, static_cast<int>(parameterArray.size()));
    TVarSet buchstaben;
    // With 2 parameters the term needs 3 different letters, as in a*x^2+b with x as function
    // variable.
    if (t.varCount(buchstaben) != anzParameter + 1) {
        melden("Im Funktionsterm müssen genau eine Funktionsvariable und genau so viele Parameter wie festgelegt "
               "vorkommen");
        return false;
    }
    const std::string v = anzeige != nullptr ? anzeige->text("LabeledEditFunktionsvariableSchar") : std::string();
    if (v.empty()) {
        melden("Es wurde keine Funktionsvariable angegeben");
        return false;
    }
    if (v.size() != 1) {
        melden("Unzulässige Funktionsvariablenbezeichnung");
        return false;
    }
    if (!buchstaben.contains(v[0])) {
        melden("Die festgelegte Funktionsvariable kommt im Funktionsterm nicht vor");
        return false;
    }
    int n = 0;
    // Parameters are named in alphabetical order, skipping the function variable. n is raised
    // before the cell is written because array index 0 belongs to grid row 1.
    for (char c = 'a'; c <= 'z' && n < anzParameter; ++c) {
        if (c == v[0] || !buchstaben.contains(c))
            continue;
        parameterArray[static_cast<std::size_t>(n)].name = c;
        ++n;
        if (anzeige != nullptr)
            anzeige->zelleSetzen(gitterName, 0, n, std::string(1, c));
    }
    return true;
}

// Stops at the first bad cell, selects it, reports the reason and returns false. Rows before it
// have by then already changed parameterArray and their bars.
bool TDiffMethoden::parameterScharInit(TPlotterGraphen& p, const std::string& sg)
{
    const auto fehler = [&](int spalte, int zeile, const std::string& text) {
        if (anzeige != nullptr)
            anzeige->zelleAuswaehlen(sg, spalte, zeile);
        melden(text);
        return false;
    };
    const int zeilen = anzeige != nullptr ? anzeige->gridZeilen(sg) : 0;
    // Without a display zeilen is 0 and the loop never runs, which is why anzeige needs no null
    // test inside it.
    for (int n = 1; n < zeilen && n <= static_cast<int>(parameterArray.size()); ++n) {
        TParameter& par = parameterArray[static_cast<std::size_t>(n - 1)];
        const std::string name = anzeige->zelle(sg, 0, n);
        const std::string des = " des Parameters " + name;
        const auto lesen = [&](int spalte, long double& wert) {
            return strToFloatOderTerm(anzeige->zelle(sg, spalte, n), wert);
        };
        // an unknown function in a cell is named, as in every number field
        const auto ungueltig = [&](int spalte, const char* feld) {
            return fehler(spalte, n,
                          eingabeFehlerText(anzeige->zelle(sg, spalte, n),
                                            "Ungültige Eingabe bei " + inAnfuehrung(feld) + des));
        };
        if (!lesen(1, par.von))
            return ungueltig(1, "Von");
        if (!lesen(2, par.bis))
            return ungueltig(2, "Bis");
        if (par.bis <= par.von)
            return fehler(1, n, inAnfuehrung("Von") + des + " muss kleiner als " + inAnfuehrung("Bis") + des +
                                    " sein");
        if (!lesen(3, par.schritt))
            return ungueltig(3, "Schrittweite");
        if (par.schritt <= 0)
            return fehler(3, n, "Die Schrittweite" + des + " muss positiv sein");
        // The quotient is checked as a floating-point number first, since a value beyond the
        // 64-bit range could not be converted to an integer.
        const long double schritte = (par.bis - par.von) / par.schritt;
        if (!std::isfinite(schritte) || schritte >= 9223372036854775807.0L)
            return fehler(3, n, "Zahlbereichsüberschreitung beim Parameter " + name);
        // The number of steps from Von to Bis: -2 to 2 with step 0.5 gives 8. A step much wider
        // than the range, such as 5 for 0 to 1, gives 0 and is refused.
        const std::int64_t anzahl = rundeInt64(schritte);
        if (anzahl < 1)
            return fehler(3, n, "Die eingegebenen Daten ergeben keine sinnvolle Anzahl von Werten" + des);
        if (anzahl > 32000)
            return fehler(3, n, "Die Anzahl der möglichen Werte" + des + " darf nicht mehr als 32000 betragen");
        p.scharLeisteEinrichten(n - 1, static_cast<int>(anzahl), floatToDezimalStr(par.von));
        // Every parameter starts at its lower bound, the same value the bar was just given.
        par.aktuellerWert = par.von;
    }
    return true;
}

void TDiffMethoden::zeichneScharKurve(TPlotterGraphen& p)
{
    if (scharTermtree == nullptr)
        return;
    // The text is taken before the values go in, so the equation field shows the family with its
    // letters, not the single curve.
    const std::string text = scharTermtree->gettermstring(zahlDarstellung);
    // The replacement works on a copy because scharTermtree must keep its parameters for the next
    // curve.
    std::unique_ptr<TIntTermTree> kurve(scharTermtree->copy());
    for (int i = 0; i < anzParameter && i < static_cast<int>(parameterArray.size()); ++i) {
        const TParameter& par = parameterArray[static_cast<std::size_t>(i)];
        kurve->ersetzen(std::string(1, par.name), floatToDezimalStr(par.aktuellerWert));
    }
    kurve->simplify();
    const bool analysisSeite = anzeige != nullptr && anzeige->seiteSichtbar();
    if (analysisSeite) {
        // In single-curve mode, or when the choice is hidden, the earlier family curves leave the
        // graph list first; otherwise the new curve joins them.
        const bool einzeln = !anzeige->sichtbar("GroupBoxScharauswahl") ||
                             anzeige->angekreuzt("RadioButtonEinzelneScharkurven");
        if (einzeln)
            p.ausGraphListeEntfernt(TAlgorithmenArt::schar);
    }
    p.istSchar = true;
    p.feldSetzen(TPlotterFeld::gleichung, text + " (Scharkurve)");
    if (analysisSeite) {
        funktionsTermZeichnen(p, *kurve, true, nullptr, TAlgorithmenArt::schar);
        // The deviations and the correlation belong to this curve, so they are computed from the
        // term with the values filled in, against the pairs in punktListe.
        if (anzeige->sichtbar("GroupBoxScharFunktionEingabeWertepaare")) {
            std::string abweichungen;
            std::string korrelation;
            TBestimmenMethoden::abweichungUndKorrelation(TBestimmenMethoden::abweichungsMatrix(*kurve, punktListe),
                                                         abweichungen, korrelation);
            p.feldSetzen(TPlotterFeld::abweichungen, abweichungen);
            p.feldSetzen(TPlotterFeld::korrelation, korrelation);
        }
        return;
    }
    // Away from the analysis page the curve may carry its locus point: x comes from the point's x
    // term with the first parameter's current value, y from the curve itself. punktListe is
    // emptied so that it holds just this point.
    if (ortsLinienPunktVorhanden) {
        punktListe.clear();
        TSimpTermTree xTerm(ortslinienPunkt.sx, optionen);
        xTerm.build();
        xTerm.ersetzen(std::string(1, parameterName), floatToDezimalStr(parameterArray[0].aktuellerWert));
        const long double x = xTerm.treeValue();
        long double y = 0;
        // If x or y cannot be computed, control falls through and the curve is drawn without the
        // point.
        if (xTerm.noError() && std::isfinite(x) && funktionsWertBei(*kurve, x, y)) {
            punktListe.insert(new TTPunkt(TVektorR2{x, y}, TPunktArt::SonstigerPunkt, clRed));
            funktionsTermZeichnen(p, *kurve, true, &punktListe, TAlgorithmenArt::schar);
            return;
        }
    }
    funktionsTermZeichnen(p, *kurve, true, nullptr, TAlgorithmenArt::schar);
}
