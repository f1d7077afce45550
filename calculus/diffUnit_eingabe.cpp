// The analysis tab's controller side of the engine: reading numbers from
// edits, the interval bounds, the simplifier switches, the value table and
// clearing the tab between tasks.

#include "calculus/diffUnit.h"
#include "core/funktionsWert.h"
#include "calculus/genauerWert.h"

#include "core/Utils.h"
#include "core/konstanteEingabe.h"
#include "core/exakteZahl.h"
#include "core/nullRegel.h"
#include "linalg2d/vektorR2Element.h"
#include "symbolic/Inttermclss.h"
#include "calculus/unbekannteFunktion.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// The controls that only some tasks show.
const char* const optionaleObjekte[] = {
    "GroupBoxScharFunktionWertepaare", "GroupBoxScharFunktionWertepaareAuswahl",
    "GroupBoxParameter", "GroupBoxOptionAnalysis", "GroupBoxAnalysisZahlAusgabeWahl",
    "GroupBoxGrenzwert", "GroupBoxUneigentlich", "GroupBoxIntegrationsReihenfolge",
    "GroupBoxAsymptote", "GroupBoxErrechnetePunkte", "GroupBoxHebbar", "GroupBoxFunktion",
    "GroupBoxWertetabelle", "GroupBoxScharauswahl", "GroupBoxFunktionTermUmformen",
    "GroupBoxTeilintervalle", "SpinEditTeilintervalle", "LabeledEditBreiteSehnentrapeze",
    "SpinEditPartiell", "LabelPartiell", "SpinEditAbschnittPartiell", "LabelAbschnittPartiell",
    "LabeledEditFunktionsvariable", "LabeledEditVereinfachteFunktion",
    "LabeledEditWeitereFunktion", "GroupBoxNumerischAlgebraisch",
    "GroupBoxSpeichernOeffnenAuswahl", "LabeledEditVereinfachteweitereFunktion",
    "CheckBoxVereinfachteFunktion", "groupBoxAnalysisRegelnUndUntersuchung",
    "BitBtnAnalysisLoesungsweg", "PanelAbleitung1", "PanelAbleitung2", "PanelAbleitung3",
    "PanelIntegral", "LabeledEditAufleitung", "CheckBoxAufleitung", "PanelIntervallGrenzen",
    "PanelWertetabelle", "GroupBoxAnalysisErgebnisse", "GroupBoxAbschnittsweise",
    "SpinEditTeileAnz", "LabelTeileAnz", "CheckBoxAbsAnalysis", "CheckBoxTrigProdukte",
    "CheckBoxIntegralMittelwert", "CheckBoxKennlinien", "LabeledEditStelle", "GroupBoxSekante",
    "GroupBoxBruch", "MemoAnalysisParameter", "MemoIntegral", "SpinEditAbleitungen",
    "LabelAbleitungen"};

}  // namespace

// Hiding the controls changes more than the look of the tab: optionenAnalysisFestlegen and
// aufbauen ask whether their group boxes are visible and fall back to fixed switches and decimal
// output when they are not.
void TDiffMethoden::objekteAnalysisEntfernenUndLoeschen()
{
    // A running search still writes into the task's objects.
    if (sucheLaeuft)
        return;
    if (anzeige != nullptr)
        for (const char* name : optionaleObjekte)
            anzeige->sichtbarSetzen(name, false);
    zahlDarstellung = TZahlDarstellung::alsDezimalZahl;
    objekteAnalysisLoeschen();
}

void TDiffMethoden::objekteAnalysisLoeschen()
{
    // Tested here as well because this method can be called without the one above, and the lists
    // cleared below may still be in use by the search.
    if (sucheLaeuft)
        return;
    for (const char* name : {"LabeledEditVereinfachteFunktion", "LabeledEditAbleitung1",
                             "LabeledEditAbleitung2", "LabeledEditAbleitung3",
                             "LabeledEditAufleitung", "LabeledEditVereinfachteweitereFunktion",
                             "MemoAnalysisLoesungsweg", "MemoSteckbriefLoesungsweg",
                             "MemoOrtDglLoesungsweg", "MemoAnalysisErgebnisse", "MemoIntegral"})
        textSetzen(name, "");
    regelliste.clear();
    if (anzeige != nullptr) {
        anzeige->alleRegelListenLoeschen();
        anzeige->gridWerteLeeren("StringGridWertetabelle");
        anzeige->gridWerteLeeren("StringGridSplineAusgabe");
    }
    befundeLoeschen();
}

// Drops the lists, the two held objects and the flags together, so that no finding for one term is
// combined with those of the next. The typed tree kept by aufbauen is not touched here; aufbauen
// replaces it itself.
void TDiffMethoden::befundeLoeschen()
{
    listeVonLuecken.clear();
    punktListe.clear();
    ListeVonStrecken.clear();
    wendePunktliste.clear();
    parameterPunktListe.clear();
    keineNullstellenBerechnung.reset();
    algebraischGesucht.reset();
    bruchExaktGesucht = false;
    lueckenExaktGesucht = false;
    vzwErsteBenutzt = false;
    vzwZweiteBenutzt = false;
    angezeigt = false;
}

// Reads the constant in the edit labEdit; s names the quantity for the message. On failure wert
// keeps its old value, the message is shown and the faulty part of the text is selected. Without a
// display the text is empty and takes the same path as an empty edit.
bool TDiffMethoden::trylabeledEditEingabe(const std::string& labEdit, const std::string& s,
                                          long double& wert)
{
    const std::string text = anzeige != nullptr ? anzeige->text(labEdit) : std::string();
    const TKonstantenEingabe e = konstanteLesen(text, s);
    if (e.ok) {
        wert = e.wert;
    } else {
        melden(e.meldung);
        if (anzeige != nullptr)
            anzeige->auswaehlen(labEdit, e.auswahlStart, e.auswahlLaenge);
    }
    // Set on success too, so that a valid entry clears the error state left by an earlier one.
    if (anzeige != nullptr)
        anzeige->eingabeFehlerSetzen(!e.ok);
    return e.ok;
}

bool TDiffMethoden::tryEditEingabe(const std::string& edit, const std::string& s,
                                   long double& wert)
{
    return trylabeledEditEingabe(edit, s, wert);
}

// Reads both bounds into grlinks and grrechts, which the numeric tasks use afterwards. If the left
// edit fails, the right one is not read, so one message appears at a time. A false result can
// still leave new values in the members: they are stored before their order is compared.
bool TDiffMethoden::grenzenTest()
{
    if (!trylabeledEditEingabe("LabeledEditLinkeGrenze", "\"Linke Intervallgrenze\"", grlinks) ||
        !trylabeledEditEingabe("LabeledEditRechteGrenze", "\"Rechte Intervallgrenze\"", grrechts))
        return false;
    // Equal bounds are refused too: from 2 to 2 there is no interval to search.
    if (grrechts <= grlinks) {
        melden("Die rechte Intervallgrenze muss größer als die linke Intervallgrenze sein");
        return false;
    }
    return true;
}

// Only the first and third switch depend on the check boxes; the other four are the same in both
// branches. aufbauen calls this before build, so the switches are already in place while the term
// is parsed.
void TDiffMethoden::optionenAnalysisFestlegen(TSimpTermTree& t) const
{
    if (anzeige != nullptr && anzeige->sichtbar("GroupBoxOptionAnalysis"))
        t.setOption(anzeige->angekreuzt("CheckBoxBinomAnalysis"), false,
                    anzeige->angekreuzt("CheckBoxHyperbolischAnalysis"), true, true, true);
    else
        t.setOption(false, false, false, true, true, true);
}

void TDiffMethoden::funktionsVariableFestlegen(TDiffTermTree& t)
{
    if (!t.funktionsVariable.empty())
        return;
    TVarSet variablen;
    // A term in t alone gets "t"; a term with no variable or with several gets "x". A name that
    // was already set is kept, and the edit is then left as it is.
    t.funktionsVariable = t.varCount(variablen) == 1 ? t.onlyExistingVar() : "x";
    textSetzen("LabeledEditFunktionsvariable", t.funktionsVariable);
}

// Returns the rows as a list the caller owns; it is empty when the input is refused. The class and
// value of an element tell the outcome: a TTVektorR2 with finite y is a normal row, one with
// HUGE_VALL an overflow, one with NaN an underflow, and a TExtended holding only x marks a place
// without a value. The optional rationals take precedence over the long double arguments, which
// then still serve for the checks.
std::unique_ptr<TListe> TDiffMethoden::werteTabelleErstellen(TDiffTermTree& t, long double von,
                                                             long double bis,
                                                             long double schrittweite,
                                                             const std::optional<mpq_class>& vonExakt,
                                                             const std::optional<mpq_class>& bisExakt,
                                                             const std::optional<mpq_class>& schrittExakt)
{
    auto liste = std::make_unique<TListe>();
    TVarSet variablen;
    if (t.varCount(variablen) != 1) {
        melden(ablehnung(t, "Im Funktionsterm muss genau eine Variable auftreten"));
        return liste;
    }
    // A step that does not move forward would never reach the end.
    if (!(schrittweite > 0)) {
        // The negated comparison also catches a NaN step, for which schrittweite <= 0 would be
        // false.
        melden("Die Schrittweite muss größer als 0 sein");
        return liste;
    }
    // Must come before the conversion below, since a rational number can hold neither infinity nor
    // NaN.
    if (!std::isfinite(von) || !std::isfinite(bis) || !std::isfinite(schrittweite))
        return liste;
    const mpq_class a = vonExakt ? *vonExakt : binaerwert(von);
    const mpq_class b = bisExakt ? *bisExakt : binaerwert(bis);
    const mpq_class h = schrittExakt ? *schrittExakt : binaerwert(schrittweite);
    // The exact step may differ from the long double tested above, so its sign is tested again; a
    // zero would make the division for q fail.
    if (sgn(h) <= 0) {
        melden("Die Schrittweite muss größer als 0 sein");
        return liste;
    }
    // The number of steps to the last row not beyond b, exactly; a table
    // that would have more rows than allowed stops at the limit.
    if (b < a)
        return liste;
    const mpq_class q = (b - a) / h;
    mpz_class schritte;
    // Rounding down gives the last row not beyond b: from 0 to 1 with step 3/10, q is 10/3 and
    // schritte 3, which makes the four rows 0, 0.3, 0.6 and 0.9.
    mpz_fdiv_q(schritte.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    // Where a number is not given exactly (pi/3, a rounded step), its
    // 80-bit value is off by its rounding: the row after the last one still
    // counts when it reaches b within the rounding of the data.
    if (!vonExakt || !bisExakt || !schrittExakt) {
        // With 0 to 1 and a step stored slightly above 1/3, q is just under 3 and schritte 2, so
        // the row at 1 would be missing. naechste is then 3*h, beyond b by rounding alone, and the
        // step is added.
        const mpq_class naechste = a + h * mpq_class(schritte + 1);
        const long double groesse = std::fabs(von) + std::fabs(bis) + std::fabs(gerundet(naechste - a));
        if (nullRegel::istNull(gerundet(mpq_class(naechste - b)), groesse, 4))
            schritte += 1;
    }
    // There is one more row than steps, so with a limit of 10 nine steps still fit and ten are too
    // many. Comparing the big integer first means get_si only sees numbers below the limit.
    const bool zuViele = schritte >= maxWertepaare;
    const long anzahl = zuViele ? maxWertepaare : schritte.get_si() + 1;
    // the values of all rows first, exact at the row where a rational
    // term cancels
    std::vector<mpq_class> zeilen(static_cast<std::size_t>(anzahl));
    std::vector<long double> xs(static_cast<std::size_t>(anzahl));
    for (long i = 0; i < anzahl; ++i) {
        // Each row is computed from a with exact arithmetic instead of adding h to the rounded
        // previous x, so rounding errors do not pile up down the table.
        zeilen[static_cast<std::size_t>(i)] = a + h * i;
        xs[static_cast<std::size_t>(i)] = gerundet(zeilen[static_cast<std::size_t>(i)]);
    }
    std::vector<long double> ys;
    std::vector<int> fehlerNummern;
    // ys and fehlerNummern are read below with the index of xs, so the order of the rows must stay
    // the same in all of these vectors.
    genaueWerte(t, xs, ys, fehlerNummern, zeilen);
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const long double x = xs[i];
        const long double y = ys[i];
        const int fehler = fehlerNummern[i];
        if (fehler == ungenauerWert) {
            // a value whose digits could not be made sure within the work
            // of one click: the table ends before it
            melden("Die Wertetabelle endet vor x = " + floatToDezimalStr(x) +
                   ": Die weiteren Funktionswerte lassen sich nicht mit vertretbarem Aufwand genau genug "
                   "berechnen, da sich Teile des Funktionsterms dort fast aufheben.");
            // The rows collected so far are still returned, and the message about the maximum
            // number of rows is skipped.
            return liste;
        }
        if (fehler == 0 && std::isfinite(y))
            liste->insertLast(new TTVektorR2(x, y));
        else if (ueberlaufFehler(fehler))
            // a value too large, not a gap
            liste->insertLast(new TTVektorR2(x, HUGE_VALL));
        else if (unterlaufFehler(fehler))
            // a value too small to compute with, neither 0 nor a gap
            liste->insertLast(new TTVektorR2(x, std::numeric_limits<long double>::quiet_NaN()));
        else
            liste->insertLast(new TExtended(x));
    }
    // The table is only cut off, not refused: the rows up to the limit are in the list when this
    // message appears.
    if (zuViele)
        melden("Maximal 65535 Wertepaare");
    return liste;
}
