// The integral tasks of the analysis tab: the antiderivative, the definite
// integral with its mean value, the integral with a parameter, the improper
// integral, the numeric definite integral and the integrals, areas and
// solids of piecewise functions; with the shared result lines.

#include "calculus/calcUnit.h"
#include "calculus/integralHilfe.h"

#include "calculus/analysisUnit.h"
#include "core/funktionsWert.h"
#include "core/Utils.h"
#include "symbolic/Inttermclss.h"
#include "calculus/unbekannteFunktion.h"
#include "calculus/exaktesPolynom.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace integralHilfe;

namespace {

using A = TAlgorithmenArt;



// Writes a text into a named field of the form. Without a form (m.anzeige is null) it does
// nothing, so the calculations can also run where there is no display.
void feldSetzen(TDiffMethoden& m, const char* name, const std::string& text)
{
    if (m.anzeige != nullptr)
        m.anzeige->textSetzen(name, text);
}


// Decides whether the result lines below add the warning about undetected gaps: a term that is
// neither a polynomial nor a rational function gets it.
bool rational(TIntTermTree& t)
{
    return t.ganzRationalerTerm() || t.rationalerTerm();
}

// The mean value of an integral, from the value shown above it.
void mittelwertZeile(TAnalysisMethoden& m, long double wert)
{
    // With equal bounds the division below would be by 0, so the line is left out and m.mittelwert
    // keeps its former value.
    if (m.grrechts == m.grlinks)
        return;
    // An integral of 6 over [1;4] gives 6/3=2. With the bounds swapped, value and width both
    // change sign and the mean value stays the same.
    m.mittelwert = wert / (m.grrechts - m.grlinks);
    zeile(m, "Mittelwert: " + F(m.mittelwert));
}

// The definite integral of a typed polynomial the integrator gave no
// antiderivative for, from the exact multiplied-out polynomial: its value
// and mean value, or a message where that is beyond a click. False (and
// nothing shown) for every other term.
bool grosserPolynomWert(TAnalysisMethoden& m, TIntTermTree& f)
{
    std::string variable;
    // The typed text is used here, not the term tree. The term is turned down when it yields no
    // such product, when the product is small enough for the ordinary steps, when its variable is
    // not the function variable, or when the tree holds more than one letter. An empty variable,
    // as for a constant, is accepted. Past this check the function has taken over the answer and
    // returns true even when it finds no value.
    const std::optional<TPolynomProdukt> p = polynomProduktAusText(m.getippteFunktion(), variable);
    if (!p || !jenseitsDerTeilschritte(*p) || (!variable.empty() && variable != f.funktionsVariable) ||
        f.varCount() > 1)
        return false;
    // The list may still hold steps of the integration attempt that has just failed. They would
    // not fit the value computed here.
    m.regelliste.clear();
    m.regelliste.insertLast(new TString("Das Polynom wird ausmultipliziert und exakt aufgeleitet; die "
                                        "Stammfunktion wird wegen ihrer Länge nicht angezeigt."));
    if (const auto exakt = m.bestimmtesIntegralExakt(grosseIntegralBits)) {
        // (no antiderivative of an earlier term stays beside the value)
        feldSetzen(m, "LabeledEditAufleitung", "");
        zeile(m, "Wert des bestimmten Integrals: " + exakt->text);
        if (m.grrechts != m.grlinks) {
            // The mean value comes with the exact result and is not divided out of a rounded value
            // as in mittelwertZeile. The bounds must still differ for it to be shown.
            m.mittelwert = exakt->mittelwert;
            zeile(m, "Mittelwert: " + F(m.mittelwert));
        }
        return true;
    }
    // The explanation entered above announces an exact antiderivative. Since no value came of it,
    // it is taken out again before the message is shown.
    m.regelliste.clear();
    melde(m, "Der Wert des bestimmten Integrals konnte nicht berechnet werden: die partielle Integration kann "
             "das Polynom nicht zerlegen, und es ist zu groß, um es in kurzer Zeit exakt auszumultiplizieren "
             "(oder eine Grenze ist keine Dezimalzahl bzw. kein Bruch, oder ein Wert liegt außerhalb des "
             "darstellbaren Zahlenbereichs). Der Wert lässt sich mit der numerischen Integration bestimmen.");
    // Also true without a value: the message above replaces those of the integrator, which the
    // caller then drops.
    return true;
}

} // namespace

// Checks the terms in turn and stops at the first gap between l and r. Null entries are skipped,
// so a caller may pass a term that need not exist. On a gap the kind of algorithm is set back to
// normal, and the callers here then leave out the calculation. The position found is not handed
// on.
bool integralHilfe::luecke(TDiffMethoden& m, std::initializer_list<TIntTermTree*> terme, long double l, long double r)
{
    for (TIntTermTree* t : terme) {
        long double stelle = 0;
        if (t != nullptr && m.lueckeLiegtImIntervall(*t, l, r, stelle)) {
            m.algorithmenArt = A::normal;
            return true;
        }
    }
    return false;
}

// ---- result lines ----

void TCalculator::ausgabe(TDiffMethoden& m, TIntTermTree& t, const std::string& s)
{
    zeile(m, s);
    if (!rational(t))
        zeile(m, "Das Ergebnis ist falsch, falls die Funktion im Integrationsintervall eine Definitionslücke hat - "
                 "was Sie selbst herausfinden müssen");
}

// The values of the two below are integrals, areas and bounds: differences
// of antiderivative values, numerical sums or solutions. A value that is
// not 0 is never written as 0, however small: the fraction form writes it
// as its decimal (10^(-17)), as the decimal form does.
void TCalculator::ausgabe(TDiffMethoden& m, TIntTermTree& t, const std::string& s, long double wert)
{
    // Goes through the overload for plain text, so the warning for terms that are not rational
    // follows the value here too.
    ausgabe(m, t, s + ": " + zahlToStrGenau(m.zahlDarstellung, wert));
}

// Takes the way over ausgabeMitWert and not over the text overload for two terms, because the two
// word their warning differently ("falls" and "wenn").
void TCalculator::ausgabe(TDiffMethoden& m, TIntTermTree& t1, TIntTermTree& t2, const std::string& s,
                          long double wert)
{
    ausgabeMitWert(m, t1, t2, s + ": " + zahlToStrGenau(m.zahlDarstellung, wert));
}

// One term that is not rational is enough for the warning; it is written once even if both are.
void TCalculator::ausgabeMitWert(TDiffMethoden& m, TIntTermTree& t1, TIntTermTree& t2, const std::string& s)
{
    zeile(m, s);
    if (!rational(t1) || !rational(t2))
        zeile(m, "Das Ergebnis ist falsch, falls eine der Funktionen im Integrationsintervall eine Definitionslücke "
                 "hat - was Sie selbst herausfinden müssen");
}

void TCalculator::ausgabe(TDiffMethoden& m, TIntTermTree& t1, TIntTermTree& t2, const std::string& s)
{
    zeile(m, s);
    if (!rational(t1) || !rational(t2))
        zeile(m, "Das Ergebnis ist falsch, wenn eine der Funktionen im Integrationsintervall eine Definitionslücke "
                 "hat - was Sie selbst herausfinden müssen");
}

// ---- antiderivative and definite integrals ----

void TCalculator::calcStammfunktion(TAnalysisMethoden& m)
{
    // The flag gemeldet is filled by the call but not needed here. An empty result is still
    // written to the field, which removes the antiderivative of an earlier term; the permission to
    // draw is then left as it was.
    bool gemeldet = false;
    const std::string stamm = m.stammfunktion(*m.funktionsTermtree, gemeldet);
    feldSetzen(m, "LabeledEditAufleitung", stamm);
    if (!stamm.empty())
        m.analysisZeichnenMoeglich = true;
}

void TCalculator::calcBestimmtesIntegral(TAnalysisMethoden& m)
{
    // The term is tested before the bounds are read. If either fails, the method ends before any
    // result is computed and without enabling the drawing.
    if (!termTesten(m) || !integrationsGrenzenLesen(m))
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    // On a gap luecke has already set the kind of algorithm to normal. The whole block is skipped
    // then, and only the drawing is enabled.
    if (!luecke(m, {&f}, m.grlinks, m.grrechts)) {
        bool gemeldet = false;
        // (the integrator's messages are held back while a polynomial it
        // cannot take apart, or fails on with its own error, may still get
        // its value from its exact coefficients below)
        std::vector<std::string> gesammelt;
        TMeldungenZurueckhalten zurueck;
        // Points at a local vector, so it has to be set back to null before this block ends. That
        // happens directly after the integration, so that messages of grosserPolynomWert do not
        // land among the collected ones.
        m.meldungenSammeln = &gesammelt;
        const std::string stamm = m.stammfunktion(f, gemeldet);
        m.meldungenSammeln = nullptr;
        // The polynomial way is tried only when the integrator returned nothing. If it takes over,
        // both stores of held-back messages are emptied; otherwise the loop and zeigen() below
        // bring them out late but complete.
        if (stamm.empty() && grosserPolynomWert(m, f)) {
            zurueck.verwerfen();
            gesammelt.clear();
        }
        for (const std::string& t : gesammelt)
            melde(m, t);
        zurueck.zeigen();
        if (!stamm.empty()) {
            long double wert = 0;
            // The exact value has priority. Only without one is the antiderivative in
            // m.stammTermTree, left there by stammfunktion, evaluated at the bounds. If that fails
            // as well, no value line appears, but the antiderivative is still shown.
            if (const auto exakt = m.bestimmtesIntegralExakt()) {
                ausgabe(m, f, "Wert des bestimmten Integrals: " + exakt->text);
                if (m.grrechts != m.grlinks) {
                    m.mittelwert = exakt->mittelwert;
                    zeile(m, "Mittelwert: " + F(m.mittelwert));
                }
            } else if (m.wertBestimmtesIntegral(*m.stammTermTree, m.grlinks, m.grrechts, wert)) {
                ausgabe(m, f, "Wert des bestimmten Integrals", wert);
                mittelwertZeile(m, wert);
            }
            feldSetzen(m, "LabeledEditAufleitung", stamm);
        }
        m.algorithmenArt = A::bestimmtesInt;
    }
    m.analysisZeichnenMoeglich = true;
}

namespace {

// The function variable and the parameter of the integrand: at most one
// letter besides the function variable.
bool variableUndParameterPruefen(TAnalysisMethoden& m, TIntTermTree& f, bool& mitParameter)
{
    // Without a form the function variable is x. The name must be exactly one char long, because
    // it is kept below as a single char too.
    const std::string variable = m.anzeige != nullptr ? m.anzeige->text("LabeledEditFunktionsvariable") : "x";
    if (variable.empty()) {
        melde(m, "Es wurde keine Lösungs- bzw. Funktionsvariable angegeben");
        return false;
    }
    if (variable.size() >= 2) {
        melde(m, "Unzulässige Lösungs- bzw. Funktionsvariablenbezeichnung");
        return false;
    }
    TVarSet buchstaben;
    if (f.varCount(buchstaben) > 2) {
        melde(m, "Im Term dürfen nur die Funktionsvariable und wahlweise ein Parameter vorkommen");
        return false;
    }
    const char v = variable[0];
    mitParameter = false;
    // Removes the parameter of an earlier run; '\0' stands for "no parameter" here and in
    // parameterGrenze.
    f.parameter = '\0';
    // For the term a*x^2 with the variable x the set holds a and x; x is passed over and a becomes
    // the parameter.
    for (char c = 'a'; c <= 'z'; ++c)
        if (c != v && buchstaben.contains(c)) {
            f.parameter = c;
            mitParameter = true;
        }
    f.loesungsVariable = v;
    f.funktionsVariable = variable;
    return true;
}

// Reads one bound of the parameter integral into baum: false (with the
// message) when it does not parse or holds a letter other than the
// parameter p (which it may set).
bool parameterGrenze(TAnalysisMethoden& m, std::unique_ptr<TIntTermTree>& baum, const char* edit, const char* wort,
                     char v, char& p)
{
    const std::string text = m.anzeige != nullptr ? m.anzeige->text(edit) : std::string();
    baum = std::make_unique<TIntTermTree>(text, "");
    baum->build();
    // The caller passes the inflected form ("unteren", "oberen") that the parse error needs; the
    // other messages need "untere" or "obere".
    const std::string art = std::string(wort) == "unteren" ? "untere" : "obere";
    if (!baum->noError()) {
        melde(m, "Fehler bei der Eingabe der " + std::string(wort) + " Grenze: " + baum->getErrorText());
        return false;
    }
    TVarSet buchstaben;
    const int anzahl = baum->varCount(buchstaben);
    // The letter matters only when the bound holds exactly one; '\0' marks the other cases.
    const char c = anzahl == 1 ? baum->onlyExistingVar()[0] : '\0';
    // If the integrand had no parameter, the first letter met in a bound becomes the parameter,
    // unless it is the function variable. If p is already set, the check below also catches the
    // function variable, since p is never equal to v.
    if (anzahl == 1 && p == '\0') {
        if (c == v) {
            melde(m, "Die " + art + " Grenze darf nicht die Funktionsvariable " + std::string(1, v) + " enthalten");
            return false;
        }
        // p is a reference, so a letter taken from the lower bound also binds the upper one: after
        // a lower bound "a", an upper bound "2*a" is accepted and "b" is refused.
        p = c;
    }
    if (anzahl >= 2 || (anzahl == 1 && c != p)) {
        melde(m, "Die " + art + " Grenze darf als Parameter höchstens " + std::string(1, p) + " enthalten");
        return false;
    }
    // Counts the inputs that hold the parameter, not the different letters. The caller starts with
    // 1 if the integrand has one and reports an error if the count is still 0 after both bounds.
    if (anzahl == 1)
        ++m.anzParameter;
    baum->simplify();
    return true;
}

} // namespace

void TCalculator::calcBestimmtesIntegralParameter(TAnalysisMethoden& m)
{
    TIntTermTree& f = *m.funktionsTermtree;
    bool mitParameter = false;
    if (!variableUndParameterPruefen(m, f, mitParameter))
        return;
    // A working copy: the bounds may still set it, and the term receives it only at the end, when
    // the calculation has succeeded.
    char p = f.parameter;
    const char v = f.loesungsVariable;
    m.anzParameter = mitParameter ? 1 : 0;
    // The lower bound must be read first, since it may fix the parameter for the upper one. If it
    // fails, the upper one is not read at all.
    if (!parameterGrenze(m, m.untenTermTree, "LabeledEditLinkeGrenze", "unteren", v, p) ||
        !parameterGrenze(m, m.obenTermTree, "LabeledEditRechteGrenze", "oberen", v, p))
        return;
    if (m.anzParameter == 0) {
        melde(m, "Bei mindestens einer der drei Eingaben (Funktionsterm, untere Grenze, obere Grenze) muss ein "
                 "Parameter vorkommen");
        return;
    }
    bool gemeldet = false;
    const std::string stamm = m.stammfunktion(f, gemeldet);
    if (stamm.empty()) {
        // The flag prevents a second message when stammfunktion has already reported the reason
        // itself.
        if (!gemeldet)
            melde(m, "Es konnte keine Stammfunktion bestimmt werden");
        return;
    }
    feldSetzen(m, "LabeledEditAufleitung", stamm);
    const std::string variable(1, v);
    // Puts a bound into a copy of the antiderivative, because the original is needed unchanged for
    // the other bound. The brackets keep the bound together: x^2 with the bound a+1 must become
    // (a+1)^2, not a+1^2. Both steps are entered in the list of rules.
    auto eingesetzt = [&](TIntTermTree& grenze, const char* wort) {
        std::unique_ptr<TIntTermTree> kopie(m.stammTermTree->copy());
        kopie->ersetzen(variable, "(" + grenze.gettermstring(TZahlDarstellung::alsDezimalZahl) + ")");
        const std::string text = kopie->gettermstring(m.zahlDarstellung);
        m.regelliste.insertLast(
            new TString(std::string("In den aufgeleiteten Term wird der Term der ") + wort + " Grenze eingesetzt"));
        m.regelliste.insertLast(new TString("Ergebnis: " + text));
        return text;
    };
    const std::string oben = eingesetzt(*m.obenTermTree, "oberen");
    const std::string unten = eingesetzt(*m.untenTermTree, "unteren");
    // The brackets make the minus apply to the whole second term: a^2+a and a+1 give
    // a^2+a-(a+1)=a^2-1, whereas without them a^2+1 would result.
    TIntTermTree differenz(oben + "-(" + unten + ")", "", f.option, 3);
    differenz.build();
    if (!differenz.noError()) {
        melde(m, differenz.getErrorText());
        return;
    }
    differenz.simplify();
    const bool dezimal = m.anzeige == nullptr || m.anzeige->angekreuzt("RadioButtonAnalysisAusgabeDezimalzahl");
    const std::string r =
        differenz.gettermstring(dezimal ? TZahlDarstellung::alsDezimalZahl : TZahlDarstellung::alsBruch);
    m.regelliste.insertLast(new TString("Die beiden Terme werden voneinander subtrahiert"));
    m.regelliste.insertLast(new TString("Ergebnis: " + r));
    zeile(m, "Term des bestimmten Integrals: " + r);
    // The parameter may have come from a bound alone, in which case the term does not know it yet.
    f.parameter = p;
    m.algorithmenArt = A::bestimmtesInt;
    m.analysisZeichnenMoeglich = true;
}

void TCalculator::calcUneigentlichesIntegral(TAnalysisMethoden& m)
{
    if (!termTesten(m))
        return;
    // Without a form every button counts as not chosen, so both sides are then taken as infinite.
    auto stelle = [&](const char* knopf) { return m.anzeige != nullptr && m.anzeige->angekreuzt(knopf); };
    const bool minusUnendlich = !stelle("RadioButtonUneigentlichLinksStelle");
    const bool plusUnendlich = !stelle("RadioButtonUneigentlichRechtsStelle");
    // A bound is read only for a finite side. For an infinite one m.grlinks or m.grrechts keeps
    // its former value, and the flags passed below tell which side is infinite.
    if (!minusUnendlich && !m.tryEditEingabe("EditUneigentlichLinksStelle", "\"Linke Stelle\"", m.grlinks))
        return;
    if (!plusUnendlich && !m.tryEditEingabe("EditUneigentlichRechtsStelle", "\"Rechte Stelle\"", m.grrechts))
        return;
    // The order can be checked only if both sides are finite; equal bounds are allowed.
    if (!minusUnendlich && !plusUnendlich && m.grlinks > m.grrechts) {
        melde(m, "Die untere/linke Grenze darf nicht größer als die obere/rechte Grenze sein");
        return;
    }
    long double wert = 0;
    if (m.uneigentlichesIntegral(*m.funktionsTermtree, minusUnendlich, plusUnendlich, wert))
        ausgabe(m, *m.funktionsTermtree, "Wert des uneigentlichen Integrals", wert);
    m.analysisZeichnenMoeglich = true;
}

namespace {

// Adds the explanation that belongs to the rule used. The first false of the trapezium call stands
// for "not piecewise" and the second for "no area", as the call in calcAbschnitte shows. Other
// kinds add nothing.
void regelErlaeutern(TAnalysisMethoden& m, TAlgorithmenArt art, int n)
{
    switch (art) {
    case A::integralTrapeze: m.erlaeuterungSehnentrapezeBestimmtesIntegral(false, false, n); break;
    case A::integralSimpson: m.erlaeuterungSimpsonBestimmtesIntegral(false, n); break;
    case A::integralLinksRechtecke: m.erlaeuterungRechteckeBestimmtesIntegral(TRechteckArt::reLinks, false, n); break;
    case A::integralRechtsRechtecke: m.erlaeuterungRechteckeBestimmtesIntegral(TRechteckArt::reRechts, false, n); break;
    case A::integralMittenRechtecke: m.erlaeuterungRechteckeBestimmtesIntegral(TRechteckArt::reMitte, false, n); break;
    default: break;
    }
}

} // namespace

void TCalculator::calcBestimmtesIntegralNumerisch(TAnalysisMethoden& m)
{
    if (!termTesten(m) || !integrationsGrenzenLesen(m))
        return;
    TIntTermTree& f = *m.funktionsTermtree;
    if (!luecke(m, {&f}, m.grlinks, m.grrechts)) {
        const int n = teilintervalle(m, "SpinEditTeilintervalle");
        // Has to be set before the integration, which receives it as the rule to use, and is read
        // again for the explanation.
        m.algorithmenArt = m.algorithmenArtNumBestimmtes();
        std::string fehler;
        m.naeherungsWert = m.integralNumerisch(f, m.grlinks, m.grrechts, n, m.algorithmenArt, false, fehler);
        // An empty text means success. Otherwise the approximation is not shown and the kind of
        // algorithm goes back to normal.
        if (!fehler.empty()) {
            melde(m, ohneWertMeldung("Die Funktion ist nicht im gesamten Intervall definiert: ", fehler));
            m.algorithmenArt = A::normal;
        } else {
            ausgabe(m, f, "Näherungswert des bestimmten Integrals", m.naeherungsWert);
            regelErlaeutern(m, m.algorithmenArt, n);
            mittelwertZeile(m, m.naeherungsWert);
        }
    }
    m.analysisZeichnenMoeglich = true;
}

// ---- piecewise functions ----

void TCalculator::calcAbschnitte(TAnalysisMethoden& m, TAlgorithmenArt algo)
{
    constexpr long double pi = std::numbers::pi_v<long double>;
    int merke = 0;
    if (!m.abschnittsDatenOk(true, merke))
        return;
    const int n = teilintervalle(m, "SpinEditTeileAnz");
    long double summe = 0;
    long double mantelSumme = 0;
    long double oberSumme = 0;
    long double deckelVorher = 0;
    // The list holds three entries per piece: function, left bound, right bound. Piece 1 has the
    // indices 0, 1 and 2, piece 2 has 3, 4 and 5. An incomplete group at the end is dropped by the
    // integer division.
    const int anzahl = m.abschnittsListe.count() / 3;
    for (int k = 1; k <= anzahl; ++k) {
        auto* f = dynamic_cast<TIntTermTree*>(m.abschnittsListe.getElemN(3 * k - 3));
        const auto* links = dynamic_cast<const TExtended*>(m.abschnittsListe.getElemN(3 * k - 2));
        const auto* rechts = dynamic_cast<const TExtended*>(m.abschnittsListe.getElemN(3 * k - 1));
        // An entry of an unexpected type ends the loop; the sums of the pieces before it are still
        // written.
        if (f == nullptr || links == nullptr || rechts == nullptr)
            break;
        const long double a = links->getValue();
        const long double b = rechts->getValue();
        long double fa = 0;
        long double fb = 0;
        funktionsWertBei(*f, a, fa);
        funktionsWertBei(*f, b, fb);
        // Areas of the end discs of the solid, needed for the joints. If one piece ends at the
        // value 2 and the next starts at 3, the discs are 4*pi and 9*pi: 13*pi is taken off the
        // surface and the ring of 5*pi added. Where the values agree, both discs vanish
        // completely.
        const long double deckel = pi * fb * fb;
        const long double boden = pi * fa * fa;
        const std::string nr = std::to_string(k);
        // Unlike a gap, this ends the whole task, without any line for the sums.
        if (f->varCount() >= 2) {
            melde(m, ablehnung(*f, "Im " + nr + ". Funktionsterm darf nur eine Variable vorkommen"));
            return;
        }
        long double stelle = 0;
        if (m.lueckeLiegtImIntervall(*f, a, b, stelle)) {
            deckelVorher = deckel;
            m.analysisZeichnenMoeglich = true;
            continue;
        }
        std::string fehler;
        long double wert = 0;
        long double mantel = 0;
        long double ober = 0;
        switch (algo) {
        case A::abschnittRotation:
            if (m.rotationNumerisch(*f, a, b, n, wert, mantel, ober, &fehler)) {
                zeile(m, "Der " + nr + ". Teilkörper hat das Volumen " + F(wert));
                zeile(m, "Der " + nr + ". Teilkörper hat die Mantelfläche " + F(mantel));
            } else if (fehler.empty()) {
                // Gives a failure without a text of its own one, because the code after the switch
                // recognises a failed piece only by a non-empty text.
                fehler = "Die Funktion ist nicht im gesamten Intervall definiert.";
            }
            break;
        case A::abschnittIntegral: {
            bool gemeldet = false;
            const std::string stamm = m.stammfunktion(*f, gemeldet);
            // A piece without an antiderivative is no error here: its value stays 0, the sum is
            // unchanged and the next piece follows.
            if (stamm.empty()) {
                zeile(m, "Es konnte keine Stammfunktion der " + nr + ". Teilfunktion gebildet werden");
            } else if (m.wertBestimmtesIntegral(*m.stammTermTree, a, b, wert)) {
                zeile(m, "Stammfunktion der " + nr + ". Teilfunktion: " + stamm);
                zeile(m, "Das " + nr + ". Teilintegral hat den Wert " + F(wert));
            }
            break;
        }
        case A::abschnittIntegralTrapeze:
        case A::abschnittFlaechenTrapeze: {
            // Both kinds share the trapezium rule; the flag is passed on to the calculation and
            // also selects the wording.
            const bool flaeche = algo == A::abschnittFlaechenTrapeze;
            wert = m.integrationDurchSehnenTrapeze(*f, a, b, n, flaeche, fehler);
            if (fehler.empty())
                zeile(m, flaeche ? "Die " + nr + ". Teilfläche hat den Inhalt " + F(wert)
                                 : "Das " + nr + ". Teilintegral hat den Wert " + F(wert));
            break;
        }
        default: break;
        }
        // A failed piece is reported and left out of all three sums, while the loop goes on. For
        // kinds other than the rotation, mantel and ober stay 0.
        if (!fehler.empty()) {
            melde(m, ohneWertMeldung("Der " + nr + ". Funktionsterm ist nicht im gesamten Intervall definiert: ", fehler));
        } else {
            summe += wert;
            mantelSumme += mantel;
            oberSumme += ober;
            // Both discs at the joint are inside the solid; only the ring by
            // which they differ is surface.
            if (k >= 2 && algo == A::abschnittRotation)
                oberSumme = oberSumme - deckelVorher - boden + std::fabs(deckelVorher - boden);
        }
        deckelVorher = deckel;
        m.analysisZeichnenMoeglich = true;
    }
    const int nTeile = n;
    switch (algo) {
    case A::abschnittRotation:
        zeile(m, "Volumen des gesamten Körpers (in Intervallen ohne Definitionslücken): " + F(summe));
        zeile(m, "Mantel des gesamten Körpers: " + F(mantelSumme));
        zeile(m, "Oberfläche des gesamten Körpers: " + F(oberSumme));
        m.erlaeuterungRotationNumerisch(true, nTeile);
        break;
    case A::abschnittIntegral:
        zeile(m, "Summenwert aller (definierten) Integrale: " + F(summe));
        // Replaces whatever the integrations of the single pieces left in the list by one
        // explanation for all of them.
        m.regelliste.clear();
        m.regelliste.insertLast(new TString("Über jedem Intervall [a;b] wird - falls möglich - eine Stammfunktion F "
                                            "gebildet"));
        m.regelliste.insertLast(new TString("Jedes Teilintegral hat dann den Wert F(b)-F(a)"));
        m.regelliste.insertLast(new TString("Die Summe aller dieser Werte ist der zu bestimmende Integralwert"));
        break;
    case A::abschnittIntegralTrapeze:
    case A::abschnittFlaechenTrapeze: {
        const bool flaeche = algo == A::abschnittFlaechenTrapeze;
        zeile(m, (flaeche ? "Inhalt der gesamten Fläche (in Intervallen ohne Definitionslücken): "
                          : "Summenwert aller (definierten) Integrale: ") +
                     F(summe));
        m.erlaeuterungSehnentrapezeBestimmtesIntegral(true, flaeche, nTeile);
        break;
    }
    default: break;
    }
    // Written for every kind and without testing whether the terms are rational, unlike the lines
    // from ausgabe.
    zeile(m, "Die Ergebnisse sind falsch, falls sich nicht erkannte Definitionslücken in den Intervallen befinden - "
             "was Sie selbst herausfinden müssen");
}
