// Curve sketching of a function with a parameter: the zeros and the zeros of
// the first two derivatives as terms in the parameter, kept as parameter
// points, split for display, and turned into ordinary points for one value
// of the parameter.

#include "calculus/diffUnit.h"

#include "core/mathscanclss.h"
#include "symbolic/Inttermclss.h"

#include <cmath>
#include <cstdint>

namespace {

using B = TBerechnungAnalysis;
using P = TPunktArt;

std::string zahl(std::size_t n)
{
    return std::to_string(n);
}

// The decimal text of t with the letter var replaced by the text wert,
// simplified; nullopt when that fails.
std::optional<std::string> eingesetzt(const TSimpTermTree& t, char var, const std::string& wert)
{
    // Works on a new tree built from the text, so t keeps its variable and can be used again for
    // the next solution.
    TSimpTermTree baum(t.gettermstring(TZahlDarstellung::alsDezimalZahl), t.option);
    baum.build();
    // The build error is tested first, so a replacement is never tried on a tree that failed to
    // parse.
    if (!baum.noError() || !baum.ersetzen(std::string(1, var), wert))
        return std::nullopt;
    baum.simplify();
    if (!baum.noError())
        return std::nullopt;
    return baum.gettermstring(TZahlDarstellung::alsDezimalZahl);
}

// The sign of the derivative a at the position x: -1, 0, 1, or nullopt when
// a term in the parameter (or no number) is left.
std::optional<int> vorzeichenBei(const TDiffTermTree* a, char var, const std::string& x)
{
    if (a == nullptr)
        return std::nullopt;
    TSimpTermTree baum(a->gettermstring(TZahlDarstellung::alsDezimalZahl), a->option);
    baum.build();
    if (!baum.noError() || !baum.ersetzen(std::string(1, var), x))
        return std::nullopt;
    baum.simplify();
    // A letter left after the replacement means the sign depends on the parameter. For the
    // derivative 2*a no sign is returned, while 6*x at x = -1 becomes -6 and gives -1.
    if (!baum.noError() || baum.varCount() != 0)
        return std::nullopt;
    const long double v = baum.treeValue();
    // The value is computed before the error state is read again, since the evaluation can itself
    // fail. Infinite values and NaN are turned away here, so the comparisons below see ordinary
    // numbers.
    if (!baum.noError() || !std::isfinite(v))
        return std::nullopt;
    return v < 0 ? -1 : v > 0 ? 1 : 0;
}

// The text that names the kind of a parameter point in the messages of a
// value that does not exist.
const char* artZusatz(P art)
{
    // Each text starts with a blank because it is appended directly behind the coordinate. Other
    // kinds add nothing to the message.
    switch (art) {
    case P::SchnittpunktXAchse: return " beim Schnittpunkt mit der x-Achse";
    case P::SchnittpunktYAchse: return " beim Schnittpunkt mit der y-Achse";
    case P::PunktErsteNull: return " beim Punkt mit horizontaler Tangente";
    case P::PunktZweiteNull: return " beim Punkt (2. Ableitung=0)";
    case P::Wendepunkt: return " beim Wendepunkt";
    case P::Sattelpunkt: return " beim Sattelpunkt";
    case P::Hochpunkt: return " beim Hochpunkt";
    case P::Tiefpunkt: return " beim Tiefpunkt";
    default: return "";
    }
}

TColor artFarbe(P art)
{
    // Points from the first derivative are red and those from the second green, whether or not
    // their kind could be narrowed down. Everything else, such as the axis intersections, is blue.
    switch (art) {
    case P::PunktErsteNull:
    case P::Hochpunkt:
    case P::Tiefpunkt: return clRed;
    case P::PunktZweiteNull:
    case P::Wendepunkt:
    case P::Sattelpunkt: return clGreen;
    default: return clBlue;
    }
}

const TParameterPunkt& parameterPunkt(TListe& l, int i)
{
    // The cast is unchecked: the list may hold nothing but TTParameterPunkt elements, and i must
    // be a valid index. The reference points into the element, so it must not outlive it.
    return static_cast<const TTParameterPunkt*>(l.getElemN(i))->punkt;
}

// Whether the work budget of the running task is spent: every further
// simplification would end at once with error 61.
bool arbeitVerbraucht()
{
    const std::uint64_t* rest = TSimpTermTree::aufgabenRest();
    // A null pointer means that no budget is set, which counts as not spent.
    return rest != nullptr && *rest == 0;
}

} // namespace

// Solves t = 0 in a separate tree and returns the distinct solutions as texts, plain numbers first
// and then terms in the parameter. An empty result can mean no zeros or a failed solve; the error
// number copied into t tells more.
std::vector<std::string> TDiffMethoden::nullPunkteParameter(TSolveTermTree& t, bool& gemeldet)
{
    gemeldet = false;
    const bool nullstellenAufgabe = berechnungAnalysis == B::berechneNullstellenParameter;
    TSolveTermTree baum(t.gettermstring(TZahlDarstellung::alsDezimalZahl) + "=0", t.option);
    // The text handed to the new tree does not say which letter is the unknown and which the
    // parameter, so both are copied before building and solving.
    baum.loesungsVariable = t.loesungsVariable;
    baum.parameter = t.parameter;
    baum.mitLoesungsweg = nullstellenAufgabe && !regelnVerwerfen;
    baum.build();
    TVarSet buchstaben;
    // The letters that occur decide the first argument of solve: a parameter that is set but
    // absent from the term counts as none. With parameter a, x^2-4 is solved without a parameter,
    // x^2-a with one.
    baum.varCount(buchstaben);
    if (baum.noError())
        baum.solve(t.parameter != '\0' && buchstaben.contains(t.parameter), zahlDarstellung);
    // The solver's steps are taken over even when solving failed, so they precede the error
    // message written below.
    if (nullstellenAufgabe)
        regellisteUebernehmen(baum.solveRegelliste, true, "");
    std::vector<std::string> loesungen;
    // Duplicates are found by comparing texts, so a double root is listed once, but equal values
    // written differently both stay. The order of first appearance is kept.
    const auto dazu = [&loesungen](const std::string& s) {
        for (const std::string& l : loesungen)
            if (l == s)
                return;
        loesungen.push_back(s);
    };
    for (int i = 0; i < baum.loesungsListe.count(); ++i)
        if (const auto* e = dynamic_cast<const TExtended*>(baum.loesungsListe.getElemN(i)))
            dazu(floatToDezimalStr(e->getValue()));
    for (int i = 0; i < baum.paramLoesungsListe.count(); ++i)
        if (const auto* s = dynamic_cast<const TString*>(baum.paramLoesungsListe.getElemN(i)))
            dazu(s->getValue());
    // Copied without a condition, so a successful run also overwrites an older error number in t.
    t.solveTermTreeError.number = baum.solveTermTreeError.number;
    if (nullstellenAufgabe && !baum.noError()) {
        meldenImMemo(baum, "");
        gemeldet = true;
    }
    return loesungen;
}

// Sets the solution variable to 0 and stores the simplified rest as the y text: a*x+b yields the
// point with the texts 0 and b. On failure no point is stored and the reason goes to the rule
// lines.
void TDiffMethoden::schnittPunktYAchseParameter(TSolveTermTree& t)
{
    TSimpTermTree baum(t.gettermstring(TZahlDarstellung::alsDezimalZahl), t.option);
    baum.build();
    if (baum.noError())
        baum.ersetzen(std::string(1, t.loesungsVariable), "0");
    if (baum.noError())
        baum.simplify();
    if (baum.noError()) {
        // This has to be the first point entered after the list is cleared, because
        // parameterPunktListeAufteilen looks for the y-axis point at index 0 alone.
        parameterPunktListe.insertLast(new TTParameterPunkt(
            TParameterPunkt{"0", baum.gettermstring(TZahlDarstellung::alsDezimalZahl), P::SchnittpunktYAchse}));
        return;
    }
    regelZeile("Ein Schnittpunkt mit der y-Achse (x=0) existiert nicht oder konnte nicht berechnet werden");
    regelZeile("Es trat folgender Fehler auf: " + baum.getErrorText());
    regelZeile("Evtl. tritt der Fehler nicht auf, wenn das Vorzeichen vor dem Parameter geändert wird");
}

void TDiffMethoden::schnittpunkteXAchseParameter(TSolveTermTree& t)
{
    const bool nullstellenAufgabe = berechnungAnalysis == B::berechneNullstellenParameter;
    // The hint to the algebra menu is left out in the zeros task, where nullPunkteParameter takes
    // over the solver's own steps.
    if (!nullstellenAufgabe)
        regelZeile("Mögliche Nullstellen der Funktion werden mit algebraischen Verfahren ermittelt - zur Anzeige "
                   "der Verfahren vgl. den entsprechenden Algebra-Menüpunkt.");
    bool gemeldet = false;
    const std::vector<std::string> loesungen = nullPunkteParameter(t, gemeldet);
    if (loesungen.empty()) {
        regelZeile("Nullstellen existieren nicht oder es konnten keine berechnet werden");
        return;
    }
    regelZeile("Es wurde/n " + zahl(loesungen.size()) + " Nullstelle/n der Funktion ermittelt.");
    parameterPunkteErzeugen(t, loesungen, P::SchnittpunktXAchse);
}

// Turns each solution into a parameter point of the function t and appends it. The derivative
// trees must already belong to the same function, since the kind of a point is narrowed down by
// their sign.
void TDiffMethoden::parameterPunkteErzeugen(const TSolveTermTree& t, const std::vector<std::string>& loesungen,
                                            TPunktArt art)
{
    const char var = t.loesungsVariable;
    for (const std::string& x : loesungen) {
        // For zeros of the function the y text stays 0 and needs no substitution; all other kinds
        // get theirs from the function below.
        TParameterPunkt pp{art == P::SchnittpunktYAchse ? "0" : x, "0", art};
        if (art != P::SchnittpunktXAchse) {
            const std::optional<std::string> y = eingesetzt(t, var, x);
            // A failed substitution does not drop the point; it is kept with an empty y text.
            pp.sy = y.value_or(std::string());
        }
        if (art == P::PunktErsteNull) {
            // Second derivative test: for x^3-3*x the second derivative 6*x gives -6 at x = -1, a
            // maximum, and 6 at x = 1, a minimum. A sign of 0, a sign depending on the parameter
            // or a missing tree leaves the general kind.
            const std::optional<int> v = vorzeichenBei(zweiterTermTree.get(), var, x);
            if (v && *v < 0)
                pp.art = P::Hochpunkt;
            else if (v && *v > 0)
                pp.art = P::Tiefpunkt;
        } else if (art == P::PunktZweiteNull) {
            const std::optional<int> v = vorzeichenBei(dritterTermTree.get(), var, x);
            if (v && *v != 0) {
                for (int i = 0; i < parameterPunktListe.count(); ++i) {
                    const TParameterPunkt& q = parameterPunkt(parameterPunktListe, i);
                    if (q.sx == pp.sx && q.sy == pp.sy) {
                        pp.art = q.art == P::PunktErsteNull ? P::Sattelpunkt : P::Wendepunkt;
                        break;
                    }
                }
            }
        }
        parameterPunktListe.insertLast(new TTParameterPunkt(pp));
    }
}

// Runs the steps in a fixed order: y-axis, zeros, derivatives, then the zeros of the first and
// second derivative. nurOrdnung 0 means the full run, 1 or another value restricts it to one
// derivative and skips the function's zeros. A non-empty return text means the work budget ran out
// and names the step; other failures are written to the rule lines and return an empty text.
std::string TDiffMethoden::kurvendiskussionParameter(TIntTermTree& t, bool& konstante, int nurOrdnung,
                                                     TIntTermTree* getippt)
{
    konstante = false;
    parameterPunktListe.clear();
    schnittPunktYAchseParameter(t);
    if (arbeitVerbraucht())
        return "Fehler beim Schnittpunkt mit der y-Achse";
    if (nurOrdnung == 0) {
        // The zeros are taken from getippt when it is given, while all the other steps work with
        // t.
        schnittpunkteXAchseParameter(getippt != nullptr ? *getippt : t);
        if (arbeitVerbraucht())
            return "Fehler beim Lösen der Gleichung f(x)=0";
    }
    regelZeile("");
    regelZeile("Für die weiteren Untersuchungen werden die 1. und 2. Ableitung bestimmt. Die Vorgehensweise kann "
               "beim entsprechenden Analysis-Menüpunkt eingesehen werden.");
    std::string erste, zweite, dritte;
    bool abgeleitet = false;
    // The full run needs the third derivative too, for judging the zeros of the second. The lambda
    // stores its results through references, so they are available after the call.
    ohneNeueRegelZeilen([&] { abgeleitet = ableitungen(t, nurOrdnung == 0 ? 3 : nurOrdnung, erste, zweite, dritte); });
    if (!abgeleitet || ersterTermTree == nullptr) {
        // (the failed derivative has had its message)
        regelZeile("Ableitungen konnten nicht bestimmt werden.");
        return "";
    }
    // Tested before the budget, so a constant function ends normally even if its derivation used
    // up the last of the work.
    if (erste == "0") {
        konstante = true;
        regelZeile("Alle Ableitungen haben den Wert 0 - daher gibt es keine weiteren Untersuchungen.");
        return "";
    }
    if (arbeitVerbraucht()) {
        regelZeile("Ableitungen konnten nicht bestimmt werden.");
        // The first tree exists at this point, so the missing one shows how far the derivation
        // got. A tree that was not requested is not blamed: with nurOrdnung 1 the text is the
        // general one.
        return zweiterTermTree == nullptr && nurOrdnung != 1 ? "Fehler bei der 2. Ableitung"
               : dritterTermTree == nullptr && nurOrdnung == 0 ? "Fehler bei der 3. Ableitung"
                                                               : "Fehler bei den Ableitungen";
    }
    // The table holds plain pointers into the member trees, so it is set up after the derivation
    // and is valid only until those trees are replaced. The first derivative comes first because
    // points of the second are compared with those already in the list.
    const struct {
        TDiffTermTree* baum;
        const char* kopf;
        const char* stellen;
        const char* anzahl;
        const char* keine;
        P art;
    } stufen[] = {
        {ersterTermTree.get(),
         "Mit algebraischen Verfahren werden die Nullstellen der 1. Ableitung bestimmt -zur Anzeige der verwendeten "
         "Verfahren wählen Sie den entsprechenden Algebra-Menüpunkt",
         "Die Nullstellen der 1. Ableitung sind mögliche Extremstellen.", " Nullstelle/n der 1. Ableitung berechnet werden.",
         "Es konnten keine Nullstellen der 1. Ableitung berechnet werden.", P::PunktErsteNull},
        {zweiterTermTree.get(),
         "Mit algebraischen Verfahren werden die Nullstellen der 2. Ableitung bestimmt - zur Anzeige der verwendeten "
         "Verfahren wählen Sie den entsprechenden Algebra-Menüpunkt",
         "Die Nullstellen der 2. Ableitung sind mögliche Wendestellen.", " Nullstelle/n der 2. Ableitung berechnet werden.",
         "Es konnten keine Nullstellen der 2. Ableitung berechnet werden.", P::PunktZweiteNull},
    };
    for (const auto& s : stufen) {
        if (nurOrdnung != 0 && s.art != (nurOrdnung == 1 ? P::PunktErsteNull : P::PunktZweiteNull))
            continue;
        regelZeile("");
        regelZeile(s.kopf);
        std::vector<std::string> loesungen;
        if (s.baum != nullptr) {
            // nullPunkteParameter reads the unknown and the parameter from the tree it is given,
            // so the derivative tree must carry those of the function.
            s.baum->loesungsVariable = t.loesungsVariable;
            s.baum->parameter = t.parameter;
            bool gemeldet = false;
            ohneNeueRegelZeilen([&] { loesungen = nullPunkteParameter(*s.baum, gemeldet); });
        }
        regelZeile(s.stellen);
        // A missing derivative tree also ends here, since its solution list stayed empty.
        if (loesungen.empty())
            regelZeile(s.keine);
        if (!loesungen.empty()) {
            regelZeile("Es konnte/n " + zahl(loesungen.size()) + s.anzahl);
            // Passes the function t and not the derivative, because the y texts are values of the
            // function.
            parameterPunkteErzeugen(t, loesungen, s.art);
        }
        // Checked after the points are entered, so what was found before the budget ran out
        // remains in the list.
        if (arbeitVerbraucht())
            return s.art == P::PunktErsteNull ? "Fehler beim Lösen der Gleichung f'(x)=0"
                                              : "Fehler beim Lösen der Gleichung f''(x)=0";
    }
    return "";
}

// Splits the list in one pass and relies on the order in which kurvendiskussionParameter fills it.
// With y-axis, two zeros, a maximum and an inflection point, i goes 0, 1, 3, 4, 5, and the targets
// receive 2, 1 and 1 points.
void TDiffMethoden::parameterPunktListeAufteilen(TListe& l0, TListe& l1, TListe& l2)
{
    int i = 0;
    const int n = parameterPunktListe.count();
    if (n > 0 && parameterPunkt(parameterPunktListe, 0).art == P::SchnittpunktYAchse) {
        loesungsweg("Die Funktion schneidet die y-Achse an der Stelle " + parameterPunkt(parameterPunktListe, 0).sy);
        i = 1;
    } else {
        loesungsweg("Ein Schnittpunkt mit der y-Achse konnte nicht berechnet werden oder existiert nicht");
    }
    loesungsweg("");
    // The index i is shared by all three calls, each continuing where the last one stopped. A run
    // ends at the first point of another kind, so a point out of order would stop the later runs
    // as well. Elements are copied, which leaves parameterPunktListe unchanged.
    const auto lauf = [&](TListe& ziel, std::initializer_list<P> arten) {
        while (i < n) {
            const TParameterPunkt& q = parameterPunkt(parameterPunktListe, i);
            bool passt = false;
            for (P a : arten)
                passt = passt || q.art == a;
            if (!passt)
                return;
            ziel.insertLast(new TTParameterPunkt(q));
            ++i;
        }
    };
    lauf(l0, {P::SchnittpunktXAchse});
    lauf(l1, {P::PunktErsteNull, P::Hochpunkt, P::Tiefpunkt});
    lauf(l2, {P::PunktZweiteNull, P::Wendepunkt, P::Sattelpunkt});
}

void TDiffMethoden::parameterPunktListeToPunktListe(char p, const std::string& wert)
{
    // The value of a coordinate text for the parameter value; the error text
    // when it has none.
    const auto koordinate = [&](const std::string& s, long double& v, std::string& fehler) {
        // The coordinate is kept as text, so it can be evaluated again for another parameter
        // value: 2*a with the value 3 gives 6.
        TSimpTermTree baum(s, optionen);
        baum.build();
        if (baum.noError())
            baum.ersetzen(std::string(1, p), wert);
        if (baum.noError())
            baum.simplify();
        if (baum.noError())
            v = baum.treeValue();
        // The error state is asked again because treeValue can fail too, for instance where the
        // term is undefined for this parameter value.
        if (baum.noError() && std::isfinite(v))
            return true;
        fehler = baum.getErrorText();
        // A result that is not finite may come without an error text, so the message gets a reason
        // of its own.
        if (fehler.empty())
            fehler = "kein Zahlenwert";
        return false;
    };
    for (int i = 0; i < parameterPunktListe.count(); ++i) {
        const TParameterPunkt& q = parameterPunkt(parameterPunktListe, i);
        long double x = 0;
        long double y = 0;
        std::string fehler;
        // A point without a usable x is reported and skipped, and the loop goes on with the next.
        // Its y is not evaluated, so a point causes at most one message.
        if (!koordinate(q.sx, x, fehler)) {
            ergebnis("Die x-Koordinate " + q.sx + artZusatz(q.art) + " ist nicht definiert: " + fehler);
            continue;
        }
        if (!koordinate(q.sy, y, fehler)) {
            ergebnis("Die y-Koordinate " + q.sy + artZusatz(q.art) + " ist nicht definiert: " + fehler);
            continue;
        }
        // Only points with two finite coordinates get here. They are added to what punktListe
        // already holds, as it is not cleared in this method, and they keep the kind found for the
        // general parameter.
        punktListe.insert(new TTPunkt(TVektorR2{x, y}, q.art, artFarbe(q.art)));
    }
}
