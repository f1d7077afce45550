// Areas: the area enclosed by two graphs between their intersections
// (through the antiderivative or by a numeric rule) and the area between a
// graph and the x axis in an interval, split at the zeros.

#include "calculus/analysisUnit.h"
#include "calculus/diffUnit.h"
#include "calculus/exaktesPolynom.h"
#include "calculus/integralHilfe.h"

#include "core/funktionsWert.h"
#include "core/Utils.h"
#include "core/exakteZahl.h"
#include "symbolic/Inttermclss.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using namespace integralHilfe;

namespace {

using B = TBerechnungAnalysis;

// Stands as the first line of the worked solution in both area methods when the exact polynomial
// is used, in place of the antiderivative itself.
const char* const exaktZeile =
    "Das Polynom wird ausmultipliziert und exakt aufgeleitet; die Stammfunktion wird wegen ihrer Länge nicht "
    "angezeigt.";



} // namespace

// Forms the difference of the two terms, finds an antiderivative and then the crossings, and adds
// up the absolute integrals between neighbouring crossings. On the way it fills punktListe,
// regelliste, grlinks and grrechts, which the explanations read later.
bool TAnalysisMethoden::flaecheZwischen(TIntTermTree& t1, TIntTermTree& t2, long double& ergebnis,
                                        int& anzTeilFlaechen, std::string* newtonZeile)
{
    // The pointer may be null if the caller does not want the line. Cleared first, it is non-empty
    // afterwards just when the crossings came from Newton's method.
    if (newtonZeile != nullptr)
        newtonZeile->clear();
    ergebnis = 0;
    anzTeilFlaechen = 0;
    const bool rational = t1.rationalerTerm() && t2.rationalerTerm();
    // The same options go into the difference tree and into the equation below, so both are built
    // from the same text under the same rules.
    TOption option;
    option.binomAufloesen = false;
    option.ergebnisTeilFaktorisieren = false;
    option.hypErsetzen = false;
    option.trigPythagorasAnwenden = true;
    option.quotientInProduktVerwandeln = true;
    option.ausmultiplizieren = true;
    // Has to come before the difference tree is created, which takes over t1.funktionsVariable.
    funktionsVariableFestlegen(t1);
    // The brackets make the minus apply to the whole second term: for x^2 and x+2 the text is
    // (x^2)-(x+2), without them it would be x^2-x+2.
    const std::string text = "(" + t1.gettermstring(TZahlDarstellung::alsDezimalZahl) + ")-(" +
                             t2.gettermstring(TZahlDarstellung::alsDezimalZahl) + ")";
    TIntTermTree d(text, t1.funktionsVariable, option, 3);
    d.build();
    if (!d.noError()) {
        melden(d.getErrorText());
        return false;
    }
    bool gemeldet = false;
    // (the area with the x axis of a typed polynomial the integrator cannot
    // take apart: its exact antiderivative)
    long double null = 1;
    // Without a variable the term has the same value everywhere, so one evaluation at 0 shows
    // whether t2 is the x axis.
    const bool achse = t2.varCount() == 0 && funktionsWertBei(t2, 0, null) && null == 0;
    std::string stamm;
    // The exact way reads the typed text, not the tree d. It is therefore allowed just when t1 is
    // the typed function's own tree, compared by address, and nothing but 0 is subtracted.
    const std::optional<TPolynomQ> exakt =
        stammfunktionOderExakt(d, achse && &t1 == funktionsTermtree.get(), gemeldet, stamm);
    if (stamm.empty() && !exakt)
        return false;
    // A typed quotient whose coefficients 80 bits do not hold crosses the
    // axis at the zeros of its exact numerator where its denominator is not
    // 0: the rounded tree of (x+1)/(x^2+2*x+1,00000000000000000002) is
    // 1/(x+1), which has none.
    std::unique_ptr<TSortListe> punkte;
    if (achse && &t1 == funktionsTermtree.get())
        if (const std::optional<TExakterBruch> q = getippterBruch(t1)) {
            TAufwand aufwand;
            auto exakteStellen = std::make_unique<TSortListe>();
            // A root shared with the denominator is a gap and no crossing: for (x^2-1)/(x-1) the
            // root 1 is dropped and -1 stays. Roots too large for a long double are left out as
            // well.
            for (const TReelleWurzel& w : reelleWurzeln(q->zaehler[0], &aufwand))
                if (!istWurzelVon(w, q->nenner) && std::isfinite(w.gerundet))
                    exakteStellen->insert(new TTPunkt(TVektorR2{w.gerundet, 0}, TPunktArt::Schnittpunkt, clRed));
            // If the effort ran out, the list may lack roots, so it is dropped and the solver
            // below takes over.
            if (!aufwand.erschoepft)
                punkte = std::move(exakteStellen);
        }
    // (the crossings of the exact numerator lie on the axis: the rounded
    // tree's value there is no y)
    const bool exakteSchnitte = punkte != nullptr;
    // An exact list that is empty is still not null: the solver is then skipped and the message
    // about missing crossings follows. exakteSchnitte had to be fixed before this block, which may
    // fill punkte by other ways.
    if (punkte == nullptr) {
        TSolveTermTree gleichung(text + "=0", option);
        gleichung.build();
        // A polynomial the solver would multiply out for seconds and then
        // refuse by its degree goes to Newton's method at once, with that
        // reason (its denominator rule does not apply to a term without one).
        const bool zuTeuer = gleichung.noError() && ausmultiplizierenZuTeuer(d);
        if (zuTeuer)
            gleichung.solveTermTreeError.number = TSolveTermTree::fehlerGradDifferenz;
        else if (gleichung.noError())
            gleichung.solve(false, zahlDarstellung);
        // An error alone is not enough to switch to Newton's method; solutions the solver did find
        // are used in spite of it.
        if (!gleichung.noError() && gleichung.loesungsListe.empty()) {
            const int gradFehler = gleichung.solveTermTreeError.number;
            const bool ohneNenner = (gradFehler == TSolveTermTree::fehlerGradDifferenz ||
                                     gradFehler == TSolveTermTree::fehlerPolynomGradZuHoch) &&
                                    d.ganzRationalerTerm();
            meldenImMemo(gleichung, ohneNenner ? "Der Grad eines im Funktionsterm vorkommenden Polynoms darf nicht "
                                                 "größer als " +
                                                     floatToDezimalStr(gleichung.gradDifferenz) +
                                                     " sein - außer bei Potenztermen oder multiquadratischen Termen"
                                               : "");
            // These two numbers end the calculation without a numeric search; for other errors
            // Newton's method gets a try.
            const int nummer = gleichung.solveTermTreeError.number;
            if (nummer == TSolveTermTree::fehlerAllgemeingueltig || nummer == TSolveTermTree::fehlerNichtLoesbar)
                return false;
            std::string zeile;
            punkte = schnittPunkteNewtonErsatz(t1, t2, d, zeile);
            if (punkte == nullptr)
                return false;
            if (newtonZeile != nullptr)
                *newtonZeile = zeile;
        } else {
            punkte = stellenListeToPunktListe(gleichung.loesungsListe, TPunktArt::Schnittpunkt, clRed);
        }
    }
    // Works on a copy and hands punktListe a new object, as punkte with its points is destroyed at
    // the end of the method. Where t1 has no value, the y from the list is kept.
    auto markieren = [&](int i) {
        TPunkt p = static_cast<const TTPunkt*>(punkte->getElemN(i))->punkt;
        long double y = 0;
        if (!exakteSchnitte && funktionsWertBei(t1, p.v.x, y))
            p.v.y = y;
        punktListe.insert(new TTPunkt(p));
    };
    if (punkte->empty()) {
        // The parameter ergebnis hides the method of the same name, so the method is called with
        // its class name here.
        TDiffMethoden::ergebnis("Es konnten keine Schnittstellen berechnet werden");
        return false;
    }
    // A single crossing encloses no area, but it is still marked in punktListe.
    if (punkte->count() == 1) {
        TDiffMethoden::ergebnis("Es konnte nur eine Schnittstelle berechnet werden");
        markieren(0);
        return false;
    }
    regelliste.clear();
    if (exakt)
        regelZeile(exaktZeile);
    for (int i = 0; i < punkte->count(); ++i)
        markieren(i);
    // The first and the last entry serve as the outer bounds, which relies on the list being
    // sorted by x.
    grlinks = stelleVon(*punkte, 0);
    grrechts = stelleVon(*punkte, punkte->count() - 1);
    // m crossings give m-1 pieces. For x^3 and x the crossings -1, 0 and 1 give the integrals 1/4
    // and -1/4; their absolute values add up to 1/2, where one integral over [-1;1] would be 0.
    for (int j = 0; j + 1 < punkte->count(); ++j) {
        const long double a = stelleVon(*punkte, j);
        const long double b = stelleVon(*punkte, j + 1);
        ++anzTeilFlaechen;
        const int vorher = regelliste.count();
        long double wert = 0;
        // Tried just for a typed term against the axis without an exact polynomial. If it stays
        // empty, the antiderivative tree is used.
        const std::optional<long double> quotient =
            !exakt && achse && &t1 == funktionsTermtree.get() ? quotientIntegral(a, b) : std::nullopt;
        // stammTermTree is touched only when there is no exact polynomial, that is after
        // stammfunktion has returned a text.
        if (quotient)
            wert = *quotient;
        else if (exakt ? !wertExakt(*exakt, a, b, wert) : !wertBestimmtesIntegral(*stammTermTree, a, b, wert))
            return true;
        regelnKuerzen(vorher);
        // The areas are differences of antiderivative values: one that is
        // not 0 is never written as 0, in the fraction form neither
        // (a tiny one keeps its decimal).
        ergebnis += std::fabs(wert);
        regelZeile(std::to_string(j + 1) + ". Teilfläche im Intervall [" + F(a) + ";" + F(b) + "] mit dem Inhalt " +
                   zahlToStrGenau(zahlDarstellung, std::fabs(wert)));
    }
    // With one piece the line "1. Teilfläche" is still the last one in the list, so deleteLast
    // removes exactly it and an unnumbered line takes its place. Nothing may be written between
    // the loop and this point.
    if (anzTeilFlaechen == 1) {
        regelliste.deleteLast();
        regelZeile("Fläche im Intervall [" + F(grlinks) + ";" + F(grrechts) + "] mit dem Inhalt " +
                   zahlToStrGenau(zahlDarstellung, ergebnis));
    } else {
        regelZeile("Gesamtflächeninhalt: " + zahlToStrGenau(zahlDarstellung, ergebnis));
    }
    regelZeile("Das Ergebnis ist falsch, falls ein weiterer Schnittpunkt im angegebenen/berechneten Intervall "
               "existiert");
    if (!rational)
        regelZeile(" - oder falls eine der Funktionen zwischen den Schnittstellen eine Definitionslücke hat");
    regelZeile("- was Sie selbst herausfinden müssen");
    return true;
}

// Searches the crossings numerically when the solver has failed, then sharpens them by secant
// steps. Returns null when the difference has no variable or fewer than two crossings are found,
// since no area could be bounded.
std::unique_ptr<TSortListe> TAnalysisMethoden::schnittPunkteNewtonErsatz(TIntTermTree& t1, TIntTermTree& t2,
                                                                      TTermTree& d, std::string& schrittZeile)
{
    schrittZeile.clear();
    TVarSet variablen;
    if (d.varCount(variablen) == 0)
        return nullptr;
    // Periodic terms get the shorter range to keep the number of crossings small: sin(x) against
    // the axis has 3 in [-5;5], but 31 in [-50;50].
    const bool trig = t1.trigonometrischerTerm() || t2.trigonometrischerTerm();
    const long double li = trig ? -5 : -50;
    const long double re = trig ? 5 : 50;
    bool gemeldet = false;
    bool fehler = false;
    std::unique_ptr<TSortListe> punkte = schnittPunkteNumerisch(t1, t2, li, re, gemeldet, fehler);
    if (punkte == nullptr || punkte->count() < 2)
        return nullptr;
    // Newton's search stops once a step is short, some digits before the
    // last; secant steps on the difference bring each intersection to the
    // digits shown. A step that does not lower the value is not taken.
    for (int i = 0; i < punkte->count(); ++i) {
        // A reference, so the new x goes straight into the list, which is not sorted again. y is
        // left alone here.
        TPunkt& p = static_cast<TTPunkt*>(punkte->getElemN(i))->punkt;
        long double x0 = p.v.x;
        long double f0 = 0;
        if (!funktionsWertBei(d, x0, f0) || f0 == 0)
            continue;
        const long double start = std::fabs(f0);
        // The second starting point lies a relative step away, 2e-8 at x0=20. The lower limit of 1
        // keeps the step from becoming 0 at x0=0.
        long double x1 = x0 + 1e-9L * std::max(1.0L, std::fabs(x0));
        long double f1 = 0;
        if (!funktionsWertBei(d, x1, f1))
            continue;
        // f1 equal to 0 means the crossing is hit, and f1 equal to f0 would divide by 0 in the
        // next line. The cap ends a search that does not settle.
        for (int schritt = 0; schritt < 20 && f1 != 0 && f1 != f0; ++schritt) {
            // Where the line through both points meets the axis: for x^2-2 with x0=1 and x1=2 the
            // values are -1 and 2, so x2=2-2*1/3=4/3.
            const long double x2 = x1 - f1 * (x1 - x0) / (f1 - f0);
            long double f2 = 0;
            // x1 and f1 still hold the last usable point, which the check after the loop then
            // judges.
            if (!std::isfinite(x2) || !funktionsWertBei(d, x2, f2))
                break;
            x0 = x1;
            f0 = f1;
            x1 = x2;
            f1 = f2;
            if (std::fabs(x1 - x0) <= 4 * std::numeric_limits<long double>::epsilon() * std::max(1.0L, std::fabs(x1)))
                break;
        }
        // Besides the smaller or equal value, the move has to be tiny: a secant step can jump to a
        // different crossing, which would then appear twice while this one is lost.
        if (std::fabs(f1) <= start && std::fabs(x1 - p.v.x) <= 1e-6L * std::max(1.0L, std::fabs(p.v.x)))
            p.v.x = x1;
    }
    const std::string intervall = "[" + floatToDezimalStr(li) + ";" + floatToDezimalStr(re) + "]";
    ergebnis("Die Schnittstellen wurden mit dem Newton-Verfahren im Intervall " + intervall + " bestimmt");
    schrittZeile = "Die Schnittstellen konnten algebraisch nicht berechnet werden; sie wurden mit dem "
                   "Newton-Verfahren im Intervall " + intervall + " bestimmt.";
    return punkte;
}

void TAnalysisMethoden::zuWenigeSchnittstellen(int anzahl)
{
    // Without a display the algebraic method is assumed.
    const bool algebraisch = anzeige == nullptr || anzeige->angekreuzt("RadioButtonAlgebraisch");
    const std::string methoden = algebraisch ? "algebraischen" : "numerischen";
    if (anzahl >= 1) {
        ergebnis("Es konnte mit " + methoden + " Methoden nur eine Schnittstelle berechnet werden");
        return;
    }
    ergebnis("Es konnte mit " + methoden + " Methoden keine Schnittstelle berechnet werden");
    if (algebraisch)
        ergebnis("Versuchen Sie eine numerische Schnittstellenberechnung");
}

// Unlike flaecheZwischen, this integrates once from the first to the last crossing instead of
// piece by piece, with n passed on to the numeric rule.
bool TAnalysisMethoden::flaecheZwischenNumerisch(TIntTermTree& t1, TIntTermTree& t2, int n, long double& ergebnis)
{
    auto punkte = schnittpunktListeAlgebraischNumerisch(t1, t2);
    if (punkte == nullptr || punkte->empty()) {
        zuWenigeSchnittstellen(0);
        return false;
    }
    if (punkte->count() == 1)
        zuWenigeSchnittstellen(1);
    else
        TDiffMethoden::ergebnis("Schnittpunkte der beiden Graphen:");
    // The axis is recognised by its text here, so the second term must print as exactly "0".
    const bool achse = t2.gettermstring(TZahlDarstellung::alsDezimalZahl) == "0";
    for (int k = 0; k < punkte->count(); ++k) {
        TPunkt p = static_cast<const TTPunkt*>(punkte->getElemN(k))->punkt;
        long double y = 0;
        p.v.y = achse ? 0 : (funktionsWertBei(t1, p.v.x, y) ? y : p.v.y);
        punktListe.insert(new TTPunkt(p));
        TDiffMethoden::ergebnis("S" + std::to_string(k + 1) + "(" + F(p.v.x) + ";" + F(p.v.y) + ")");
    }
    // Checked after the loop so that a single crossing is still drawn and printed before the
    // method gives up.
    if (punkte->count() == 1)
        return false;
    grlinks = stelleVon(*punkte, 0);
    grrechts = stelleVon(*punkte, punkte->count() - 1);
    algorithmenArt = algorithmenArtNumZwischen();
    auto d = differenzTermTree(t1, t2);
    std::string fehler;
    ergebnis = integralNumerisch(*d, grlinks, grrechts, n, algorithmenArt, true, fehler);
    // The error text is the signal of failure; the value in ergebnis is not tested.
    if (!fehler.empty()) {
        TDiffMethoden::ergebnis(fehler);
        return false;
    }
    return true;
}

// Tries the ordinary integrator first and the exact polynomial second. Success shows either in a
// non-empty stamm or in the returned polynomial; callers have to check both.
std::optional<TPolynomQ> TAnalysisMethoden::stammfunktionOderExakt(TIntTermTree& t, bool getippt, bool& gemeldet,
                                                                   std::string& stamm)
{
    TMeldungenZurueckhalten zurueck;
    // (the integrator's own messages too are held back: where it fails on
    // a typed polynomial, the exact coefficients may still give the area)
    std::vector<std::string> gesammelt;
    // Points to a local vector, so it must be set back to null before the method ends. That also
    // lets melden in the lambda below show the collected texts instead of collecting them again.
    meldungenSammeln = &gesammelt;
    stamm = stammfunktion(t, gemeldet);
    meldungenSammeln = nullptr;
    // Where no exact area follows, the integrator's messages are shown; a
    // search that failed without a word (the degree check of a nested
    // partial integration stops it silently) is not left so: the click
    // says that there is no antiderivative.
    auto ohneStammfunktion = [&]() -> std::optional<TPolynomQ> {
        for (const std::string& text : gesammelt)
            melden(text);
        if (stamm.empty() && gesammelt.empty() && !gemeldet && zurueck.leer()) {
            melden("Es konnte keine Stammfunktion bestimmt werden");
            gemeldet = true;
        }
        return std::nullopt;
    };
    // (a term of more letters keeps the refusal that says so)
    if (!stamm.empty() || !getippt || t.varCount() > 1)
        return ohneStammfunktion();
    std::string variable;
    const std::optional<TPolynomProdukt> p = polynomProduktAusText(getippteFunktion(), variable);
    // A polynomial within the reach of the partial steps keeps the integrator's own refusal; the
    // exact way is meant for those beyond it.
    if (!p || !jenseitsDerTeilschritte(*p))
        return ohneStammfunktion();
    // From here on the integrator's refusal no longer counts: its messages are dropped and
    // gemeldet is reset, so that a success leaves no trace of it.
    zurueck.verwerfen();
    gemeldet = false;
    std::optional<TPolynomQ> exakt = exakteStammfunktion(grosseIntegralBits, 64);
    // (no antiderivative of an earlier term stays beside the area)
    if (exakt)
        textSetzen("LabeledEditAufleitung", "");
    if (!exakt) {
        gemeldet = true;
        melden("Der Flächeninhalt konnte nicht berechnet werden: die partielle Integration kann das Polynom nicht "
               "zerlegen, und es ist zu groß, um es in kurzer Zeit exakt auszumultiplizieren. Der Flächeninhalt "
               "lässt sich mit der numerischen Integration bestimmen.");
    }
    return exakt;
}

mpq_class TAnalysisMethoden::exakteStelle(long double x)
{
    return getippteGrenze(x);
}

// An empty result is no error and gives no message; callers then go on with the rounded
// antiderivative.
std::optional<long double> TAnalysisMethoden::quotientIntegral(long double a, long double b)
{
    const std::optional<TExaktesIntegral> q = bestimmtesIntegralRational(exakteStelle(a), exakteStelle(b), true);
    if (!q)
        return std::nullopt;
    return q->wert;
}

// Evaluates the antiderivative at both bounds with fractions. Returns false with a message when a
// value does not fit into a long double.
bool TAnalysisMethoden::wertExakt(const TPolynomQ& stamm, long double a, long double b, long double& wert)
{
    // a typed bound exactly, a computed zero by its binary value
    const mpq_class unten = wertQ(stamm, exakteStelle(a));
    const mpq_class oben = wertQ(stamm, exakteStelle(b));
    const long double u = gerundet(unten);
    const long double o = gerundet(oben);
    // Subtracts first and rounds once. With 10^30+1 and 10^30 the rounded values u and o would be
    // equal and their difference 0, while this gives 1.
    wert = gerundet(mpq_class(oben - unten));
    if (!std::isfinite(u) || !std::isfinite(o) || !std::isfinite(wert)) {
        melden("An der Stelle " + F(std::isfinite(u) ? b : a) +
               " (Intervallgrenze/Schnittstelle) ist der Wert der Stammfunktion zu groß, um damit zu rechnen");
        return false;
    }
    einsetzenZeilen(o, u, wert);
    return true;
}

// Splits [lg;rg] at the zeros of t inside it and adds the absolute integrals of the pieces. It
// expects lg below rg, since a zero counts as inside just with z > lg and z < rg.
bool TAnalysisMethoden::flaecheImIntervall(TIntTermTree& t, long double lg, long double rg, long double& ergebnis,
                                           int& anzTeilFlaechen)
{
    // In this mode t is the difference of two functions: the texts speak of crossings, and the
    // ways that read the typed function are closed.
    const bool zwei = berechnungAnalysis == B::berechneZwischenFlaecheImIntervall;
    const std::string wort = zwei ? "Schnittstelle" : "Nullstelle";
    const std::string woerter = zwei ? "Schnittstellen" : "Nullstellen";
    if (lg == rg) {
        ergebnis = 0;
        regelZeile("Die Intervallgrenzen sind identisch");
        return true;
    }
    regelliste.clear();
    const std::string flaechenZeile = "Fläche im Intervall [" + F(lg) + ";" + F(rg) + "] mit dem Inhalt ";
    if (t.varCount() == 0) {
        anzTeilFlaechen = 1;
        long double c = 0;
        funktionsWertBei(t, 0, c);
        // A constant gives a rectangle and needs no antiderivative: c=-2 on [1;4] yields |-2*3|=6.
        ergebnis = std::fabs(c * (rg - lg));
        if (ergebnis != 0)
            regelZeile(flaechenZeile + F(ergebnis));
        else
            regelZeile(zwei ? "Die eingegebenen Graphen sind identisch" : "Graph und x-Achse sind identisch");
        return true;
    }
    bool gemeldet = false;
    std::unique_ptr<TSortListe> nullstellen = nullPunkte(t, false, gemeldet);
    // Read directly after the search for zeros, whose outcome it describes, before the
    // antiderivative search works on the same tree.
    const int fehlerNummer = t.solveTermTreeError.number;
    if (fehlerNummer == TSolveTermTree::fehlerZuVielePeriodenLinear ||
        fehlerNummer == TSolveTermTree::fehlerZuVielePeriodenLogarithmus ||
        fehlerNummer == TSolveTermTree::fehlerZuVielePeriodenExponential ||
        // (a search that gave up, or endlessly many zeros: the pieces
        // between the zeros found are not the pieces of the area)
        fehlerNummer == TSolveTermTree::fehlerZuVielePeriodischeLoesungen ||
        fehlerNummer == TSolveTermTree::fehlerUnendlichVieleLoesungen) {
        melden(t.getErrorText());
        return false;
    }
    const bool identisch = fehlerNummer == TSolveTermTree::fehlerAllgemeingueltig;
    // A typed quotient whose coefficients 80 bits do not hold: its zeros are
    // those of its exact numerator where its denominator is not 0. The
    // rounded tree of (x+1)/(x^2+2*x+1,00000000000000000002) is 1/(x+1),
    // which has none, and the area in [-2;0] came out as 0.
    if (!zwei)
        if (const std::optional<TExakterBruch> q = getippterBruch(t)) {
            TAufwand aufwand;
            auto exakteNullstellen = std::make_unique<TSortListe>();
            for (const TReelleWurzel& w : reelleWurzeln(q->zaehler[0], &aufwand))
                if (!istWurzelVon(w, q->nenner) && std::isfinite(w.gerundet))
                    exakteNullstellen->insert(
                        new TTPunkt(TVektorR2{w.gerundet, 0}, TPunktArt::SchnittpunktXAchse, clBlue));
            // Replaces the zeros of the rounded tree just when the exact search came to its end;
            // otherwise those stay in use.
            if (!aufwand.erschoepft)
                nullstellen = std::move(exakteNullstellen);
        }
    anzTeilFlaechen = 0;
    // (a typed polynomial the integrator cannot take apart: its exact
    // antiderivative)
    std::string stamm;
    const std::optional<TPolynomQ> exakt =
        stammfunktionOderExakt(t, !zwei && &t == funktionsTermtree.get(), gemeldet, stamm);
    if (stamm.empty() && !exakt)
        return false;
    if (!exakt)
        textSetzen("LabeledEditAufleitung", stamm);
    // Cleared a second time, so that nothing written during the searches stands in front of the
    // area's own lines.
    regelliste.clear();
    if (exakt)
        regelZeile(exaktZeile);
    ergebnis = 0;
    // The lambdas below cannot return from the method itself, so they report a missing value
    // through this flag.
    bool fehlgeschlagen = false;

    // (a typed quotient with more digits than 80 bits hold: each piece from
    // its exact coefficients, the difference of the antiderivative's values
    // without cancellation)
    const bool getippterTerm = !zwei && &t == funktionsTermtree.get();
    // Picks the way for one piece: the exact polynomial, then the typed quotient, then the
    // antiderivative tree. All three put the signed integral into wert; the callers take its
    // absolute value.
    auto integral = [&](long double a, long double b, long double& wert) {
        if (exakt)
            return wertExakt(*exakt, a, b, wert);
        if (getippterTerm)
            if (const std::optional<long double> q = quotientIntegral(a, b)) {
                wert = *q;
                return true;
            }
        return wertBestimmtesIntegral(*stammTermTree, a, b, wert);
    };

    auto einStueck = [&] {
        anzTeilFlaechen = 1;
        long double wert = 0;
        if (!integral(lg, rg, wert)) {
            fehlgeschlagen = true;
            return;
        }
        ergebnis = std::fabs(wert);
        regelZeile(flaechenZeile + F(ergebnis));
    };
    // For x^2-4 on [-3;3] the bounds become -3, -2, 2 and 3, and the pieces 7/3, 32/3 and 7/3 add
    // up to 46/3. The signed integral would be -6.
    auto stueckweise = [&] {
        std::vector<long double> stellen{lg};
        for (int i = 0; i < nullstellen->count(); ++i) {
            const long double z = stelleVon(*nullstellen, i);
            // Comparing with the last bound drops repeated zeros and one that practically equals
            // lg, which would give pieces without width. It relies on ascending zeros.
            if (z > lg && z < rg && !gleicherLoeserWert(z, stellen.back()))
                stellen.push_back(z);
        }
        // If the last zero practically equals rg, it already closes the last piece.
        if (!gleicherLoeserWert(rg, stellen.back()))
            stellen.push_back(rg);
        for (std::size_t k = 1; k < stellen.size(); ++k) {
            const int vorher = regelliste.count();
            long double wert = 0;
            if (!integral(stellen[k - 1], stellen[k], wert)) {
                fehlgeschlagen = true;
                return;
            }
            regelnKuerzen(vorher);
            ++anzTeilFlaechen;
            ergebnis += std::fabs(wert);
            regelZeile(std::to_string(anzTeilFlaechen) + ". Teilfläche im Intervall [" + F(stellen[k - 1]) + ";" +
                       F(stellen[k]) + "] mit dem Inhalt " + F(std::fabs(wert)));
        }
        if (anzTeilFlaechen == 1) {
            regelliste.deleteLast();
            regelZeile(flaechenZeile + F(ergebnis));
        } else {
            regelZeile("Gesamtflächeninhalt: " + F(ergebnis));
        }
    };
    // Lists the zeros, describes how many lie inside and returns that number. A zero exactly on lg
    // or rg is listed but does not count as inside.
    auto stellenListe = [&] {
        regelZeile(zwei ? "Folgende Schnittstelle/n konnte/n ermittelt werden:"
                        : "Folgende Nullstelle/n konnte/n ermittelt werden:");
        int innen = 0;
        for (int i = 0; i < nullstellen->count(); ++i) {
            const long double z = stelleVon(*nullstellen, i);
            regelZeile(F(z));
            if (z > lg && z < rg)
                ++innen;
        }
        const int anzahl = nullstellen->count();
        if (anzahl == 1)
            regelZeile("Die berechnete " + wort + (innen == 1 ? " liegt im Inneren des angegebenen Intervalls."
                                                             : " liegt nicht im Inneren des angegebenen Intervalls."));
        else if (innen == 0)
            regelZeile("Die berechneten " + woerter + " liegen nicht im Inneren des angegebenen Intervalls.");
        else if (innen == 1)
            regelZeile("Von den berechneten " + woerter + " liegt eine im Inneren des angegebenen Intervalls.");
        else if (innen < anzahl)
            regelZeile("Von den berechneten " + woerter + " liegen " + std::to_string(innen) +
                       " im Inneren des angegebenen Intervalls.");
        else
            regelZeile("Die berechneten " + woerter + " liegen alle im Inneren des angegebenen Intervalls");
        return innen;
    };

    if (nullstellen->empty()) {
        if (identisch) {
            regelZeile("Es existiert keine Fläche, da Graph und x-Achse identisch sind.");
        } else {
            regelZeile(woerter + " sind im Inneren des angegebenen Intervalls nicht vorhanden oder es konnte " +
                       "keine " + wort + " berechnet werden.");
            einStueck();
        }
    } else {
        // Called before the pieces are calculated, so the zeros stand above the areas. Several
        // zeros that all lie outside go to stueckweise, which then finds no inner bound and makes
        // one piece as well.
        const int innen = stellenListe();
        if (nullstellen->count() == 1 && innen == 0)
            einStueck();
        else
            stueckweise();
    }
    if (fehlgeschlagen) {
        regelZeile("Es konnte kein Flächeninhalt berechnet werden.");
    } else if (!identisch) {
        std::int64_t grad = 0;
        const bool polynom = t.ganzRationalerTerm(grad);
        // A polynomial of degree grad has at most grad real zeros. x^2-4 with two zeros found
        // needs no warning, while x^2+1 with none gets it, as the count alone cannot rule out a
        // missed zero.
        if (!polynom || nullstellen->count() < grad) {
            regelZeile("Das Ergebnis ist falsch, falls eine (weitere) " + wort +
                       " im Inneren des angegebenen Intervalls existiert");
            if (!t.rationalerTerm())
                regelZeile("oder falls die Funktion im angegebenen Intervall eine Definitionslücke hat");
            regelZeile("- was Sie selbst herausfinden müssen.");
            if ((zwei || berechnungAnalysis == B::berechneFlaecheImIntervall) && hatTrigonometrischeFunktion(t))
                regelZeile("Bei trigonometrischen Funktionen kann eine Verkleinerung des Intervalls oder die Änderung "
                           "von Parametern in einer evtl. vorhandenen inneren Funktion hilfreich sein");
        }
    }
    for (int i = 0; i < nullstellen->count(); ++i) {
        TPunkt p = static_cast<const TTPunkt*>(nullstellen->getElemN(i))->punkt;
        // The bounds count here: a zero at lg or rg is marked, although it does not split the
        // interval.
        if (p.v.x < lg || p.v.x > rg)
            continue;
        p.farbe = clRed;
        // A zero of the difference lies on the axis, but the crossing lies on the graphs, so y is
        // taken from the first function.
        if (zwei && funktionsTermtree != nullptr) {
            long double y = 0;
            if (funktionsWertBei(*funktionsTermtree, p.v.x, y))
                p.v.y = y;
            p.art = TPunktArt::Schnittpunkt;
        }
        punktListe.insert(new TTPunkt(p));
    }
    return true;
}
