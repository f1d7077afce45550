// Derivatives of the task's function, tangents and normals, the curvature
// function and the angles under which two graphs intersect.

#include "calculus/diffUnit.h"

#include "core/Utils.h"
#include "linalg2d/geradenGleichung.h"
#include "symbolic/Inttermclss.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

namespace {

// y is written even when the result is false, and an error stays recorded in t. Whoever goes on
// using the tree after a failure has to call resetError, as tangentenTermTree does for t and
// winkelListe for its two derivatives.
bool wertBei(TTermTree& t, long double x, long double& y)
{
    y = t.treeValue(x);
    const bool ok = t.noError() && std::isfinite(y);
    return ok;
}

// The inclination angle of slope m in degrees, 0 <= angle < 180. A slope
// that is 0 within the rounding of its terms comes as 0 from the evaluation
// of the derivative; a small slope of either sign is a slope (-10^(-12)
// rises by 179,99999999994 degrees).
long double steigungsWinkel(long double m)
{
    long double a = std::atan(m) * 180 / std::numbers::pi_v<long double>;
    // atan lies between -90 and 90 degrees, so a falling line is turned by half a circle: slope 1
    // gives 45, slope -1 gives -45 and so 135.
    if (a < 0)
        a += 180;
    return a;
}

// The names of the derivative edits and their check boxes, made once: the
// names are longer than a short string holds, and the sketch sets them on
// every run.
const std::string ableitungsEdit[3] = {"LabeledEditAbleitung1", "LabeledEditAbleitung2",
                                       "LabeledEditAbleitung3"};
const std::string ableitungsBox[3] = {"CheckBoxAbleitung1", "CheckBoxAbleitung2",
                                      "CheckBoxAbleitung3"};
const std::string bitteWarten = "Bitte warten";

bool zuGrossZumAbleiten(const TDiffTermTree& t)
{
    // A count equal to maxKnoten still passes. The limit applies to the term about to be derived,
    // not to the derivative that comes out of it.
    return knotenBis(t.root, TDiffTermTree::maxKnoten) > TDiffTermTree::maxKnoten;
}

// Whether the simplification of a derivative stopped at its work limit.
bool ueberArbeitsGrenze(const TDiffTermTree& t)
{
    return t.simpTermTreeError.number == TSimpTermTree::fehlerArbeitsGrenze;
}

// Takes the variable found in the term itself as the function variable. For a term without one
// (loesungsVariable is '\0') the previous funktionsVariable stays.
void ersteVariableSetzen(TDiffTermTree& t)
{
    t.loesungsVariableInit();
    if (t.loesungsVariable != '\0')
        t.funktionsVariable = std::string(1, t.loesungsVariable);
}

}  // namespace

void TDiffMethoden::regelZeile(std::string text)
{
    // The caller has built the text by now, so this saves the list entry but not the work of
    // making the string.
    if (regelnVerwerfen)
        return;
    regelliste.insertLast(new TString(std::move(text)));
}

void TDiffMethoden::ableiten(TDiffTermTree& t)
{
    // Rule lines that are thrown away are not made.
    t.mitLoesungsweg = !regelnVerwerfen;
    t.derive(zahlDarstellung);
    // Set to true whatever it was before: a tree that came in with false leaves with true.
    t.mitLoesungsweg = true;
}

// Works on a copy, so a keeps its own term and can still serve as the lower derivative. Errors are
// left in the returned tree for the caller to test.
std::unique_ptr<TDiffTermTree> TDiffMethoden::naechsteAbleitung(const TDiffTermTree& a)
{
    std::unique_ptr<TDiffTermTree> d(a.copy());
    // The derivative of 0 is 0, so the copy already is the result: for 2*x the derivatives are 2
    // and 0, and the third needs no work. With rule lines wanted, derive has to run all the same,
    // since it makes them.
    if (regelnVerwerfen && TTermTree::tokenIst(a.root, "0")) {
        // what derive sets besides the term (the copy has no error to clear)
        d->zahlDarstellung = zahlDarstellung;
        return d;
    }
    ableiten(*d);
    return d;
}

// The result is false after an error that was reported with melden. True does not promise all
// derivatives: where maxOrd, the size of a term or the work limit ends the run early,
// zweiterTermTree and dritterTermTree are null, so callers must test them before use.
bool TDiffMethoden::ableitungen(TDiffTermTree& t, int maxOrd, std::string& erste,
                                std::string& zweite, std::string& dritte)
{
    erste.clear();
    zweite.clear();
    dritte.clear();
    // An edit whose derivative is not computed (an error, a term too large)
    // does not keep the wait text.
    struct TAbleitungsFelder {
        TDiffMethoden& m;
        // An entry is true from warten until setzen has written the real text for that edit; the
        // destructor goes by these flags.
        bool wartet[3] = {false, false, false};
        void warten(int i)
        {
            m.textSetzen(ableitungsEdit[i], bitteWarten);
            wartet[i] = true;
        }
        void setzen(int i, const std::string& text)
        {
            m.textSetzen(ableitungsEdit[i], text);
            wartet[i] = false;
        }
        // Runs on every way out of ableitungen, the early returns included. If maxOrd is 3 and the
        // second derivative stops at its work limit, the first edit keeps its term and the other
        // two are emptied.
        ~TAbleitungsFelder()
        {
            for (int i = 0; i < 3; ++i)
                if (wartet[i])
                    m.textSetzen(ableitungsEdit[i], "");
        }
    } felder{*this};
    felder.warten(0);
    if (maxOrd < 2)
        ankreuzen(ableitungsBox[1], false);
    else
        felder.warten(1);
    if (maxOrd < 3)
        ankreuzen(ableitungsBox[2], false);
    else
        felder.warten(2);
    funktionsVariableFestlegen(t);

    // Derivatives that this run does not reach are none: an earlier
    // function's must not stand in for them.
    zweiterTermTree.reset();
    dritterTermTree.reset();
    // Holds the order of the derivative given up at the work limit, 2 or 3, and 0 if there was
    // none. ableitungFehltHinweis reads it to name the reason.
    ableitungUeberArbeitsGrenze = 0;
    // ableiten changes the tree it is given, so f is copied first and t keeps the function's own
    // term.
    ersterTermTree.reset(t.copy());
    ableiten(*ersterTermTree);
    if (!ersterTermTree->noError()) {
        melden("Fehler bei der 1. Ableitung: " + ersterTermTree->getErrorText());
        ankreuzen(ableitungsBox[0], false);
        ankreuzen(ableitungsBox[1], false);
        ankreuzen(ableitungsBox[2], false);
        return false;
    }
    // This converts the tree and not just its text. It has to come before gettermstring, the node
    // count and the copy for the second derivative, which all start from the converted form.
    if (anzeige != nullptr && anzeige->sichtbar("GroupBoxBruch") &&
        anzeige->angekreuzt("RadioButtonBruchJa"))
        ersterTermTree->inQuotientenUmwandeln(TExponentenTyp::negativGanz);
    erste = ersterTermTree->gettermstring(zahlDarstellung);
    felder.setzen(0, erste);
    using B = TBerechnungAnalysis;
    // The comparison relies on the order of the enumerators: one added between these two values
    // also gets its rules appended instead of replacing the list.
    const bool anhaengen = berechnungAnalysis >= B::berechneUntersuchung &&
                           berechnungAnalysis <= B::berechneWendetangentenNumerisch;
    regellisteUebernehmen(ersterTermTree->diffRegelListe, anhaengen, "");

    // Both cases count as success: the first derivative is complete and shown, and zweiterTermTree
    // stays null.
    if (zuGrossZumAbleiten(*ersterTermTree) || maxOrd < 2) {
        ankreuzen(ableitungsBox[1], false);
        ankreuzen(ableitungsBox[2], false);
        return true;
    }
    zweiterTermTree = naechsteAbleitung(*ersterTermTree);
    // Tested before noError, so that reaching the work limit ends with true and a recorded order,
    // not with an error message. The unfinished tree is dropped so that nothing can take it for
    // f''.
    if (ueberArbeitsGrenze(*zweiterTermTree)) {
        zweiterTermTree.reset();
        ableitungUeberArbeitsGrenze = 2;
        ankreuzen(ableitungsBox[1], false);
        ankreuzen(ableitungsBox[2], false);
        return true;
    }
    if (!zweiterTermTree->noError()) {
        melden("Fehler bei der 2. Ableitung: " + zweiterTermTree->getErrorText());
        return false;
    }
    zweite = zweiterTermTree->gettermstring(zahlDarstellung);
    felder.setzen(1, zweite);

    if (zuGrossZumAbleiten(*zweiterTermTree) || maxOrd < 3) {
        ankreuzen(ableitungsBox[2], false);
        return true;
    }
    dritterTermTree = naechsteAbleitung(*zweiterTermTree);
    // The same order of tests as for the second derivative, here with 3 recorded. Both lower
    // derivatives stay available.
    if (ueberArbeitsGrenze(*dritterTermTree)) {
        dritterTermTree.reset();
        ableitungUeberArbeitsGrenze = 3;
        ankreuzen(ableitungsBox[2], false);
        return true;
    }
    if (!dritterTermTree->noError()) {
        melden("Fehler bei der 3. Ableitung: " + dritterTermTree->getErrorText());
        return false;
    }
    dritte = dritterTermTree->gettermstring(zahlDarstellung);
    felder.setzen(2, dritte);
    return true;
}

std::string TDiffMethoden::ableitungFehltHinweis(bool zweiteFehlt, bool mitKlammern) const
{
    const std::string welche = zweiteFehlt ? "zweite" : "dritte";
    const std::string vorige = zweiteFehlt ? "1" : "2";
    // The recorded order picks the reason: with zweiteFehlt and the value 2 the text speaks of the
    // work limit and names the 1st term; with 0 it speaks of the number of elements.
    if (ableitungUeberArbeitsGrenze == (zweiteFehlt ? 2 : 3))
        return "Die " + welche + " Ableitung wurde nicht berechnet, weil ihre Umformung mehr Rechenschritte "
               "braucht als erlaubt (der " + vorige + ". Ableitungsterm ist zu aufwendig)";
    return "Die " + welche + " Ableitung wurde nicht berechnet, weil der " + vorige +
           ". Ableitungsterm mehr als " + std::string("100") + " Elemente " + (mitKlammern ? "(ohne Klammern) " : "") +
           "hat - evtl. Option ändern";
}

std::string TDiffMethoden::geradenGleichung(const std::string& variable, long double steigung,
                                            long double abschnitt) const
{
    // The leading :: is needed: inside the class the name finds the member overloads, which hide
    // the free function with its fourth argument.
    return ::geradenGleichung(variable, steigung, abschnitt, zahlDarstellung);
}

std::string TDiffMethoden::geradenGleichung(const std::string& variable, long double steigung,
                                            const TPunkt& p) const
{
    // The intercept follows from the point: slope 4 through (2/3) gives 3 - 4*2 = -5. p.v.y must
    // therefore be set before the call.
    return geradenGleichung(variable, steigung, p.v.y - steigung * p.v.x);
}

// Fills in p.v.y and returns the tangent, or null after a message. tangentenTerm comes without
// "y=", while normalenTerm starts with "x=" for a vertical normal. ersterTermTree is used as
// working space: after success it holds the normal, or null where the tangent is horizontal, and
// no longer f'.
std::unique_ptr<TIntTermTree> TDiffMethoden::tangentenTermTree(TDiffTermTree& t, TPunkt& p,
                                                               std::string& tangentenTerm,
                                                               std::string& normalenTerm)
{
    ersteVariableSetzen(t);
    const std::string variable = t.funktionsVariable;
    const long double x1 = p.v.x;
    long double y1 = 0;
    if (!wertBei(t, x1, y1)) {
        melden("Fehler bei der Funktionswertberechnung: " + t.getErrorText());
        // t belongs to the caller and is used again, so the error of this one position must not
        // stay in it.
        t.resetError();
        return nullptr;
    }
    p.v.y = y1;
    p.art = TPunktArt::SonstigerPunkt;
    ersterTermTree.reset(t.copy());
    ableiten(*ersterTermTree);
    if (!ersterTermTree->noError()) {
        melden("Fehler bei der 1. Ableitung: " + ersterTermTree->getErrorText());
        return nullptr;
    }
    regelZeile("Die 1. Ableitung f' lautet " + ersterTermTree->gettermstring(zahlDarstellung));
    long double m = 0;
    if (!wertBei(*ersterTermTree, x1, m)) {
        melden("Fehler bei der Steigungsberechnung: " + ersterTermTree->getErrorText());
        return nullptr;
    }
    const std::string x1Text = zahlToStrGenau(zahlDarstellung, x1);
    const std::string y1Text = zahlToStr(zahlDarstellung, y1);
    regelZeile("Für die Tangentensteigung m gilt m=f'(" + x1Text + ") = " +
               zahlToStr(zahlDarstellung, m));
    regelZeile("Ist (x1/y1) ein Punkt des Graphen und m die zugehörige Steigung an der Stelle x1, "
               "so gilt für die Gleichung der Tangente an der Stelle x1: y = m(x-x1)+y1");
    const std::string g = geradenGleichung(variable, m, p);
    regelZeile("Mit x1=" + x1Text + " und y1=f(x1)=" + y1Text + " folgt: " + g);
    // substr(2) cuts off the leading "y=", since the tree is built from the bare term.
    auto tangente = std::make_unique<TIntTermTree>(g.substr(2), variable, optionen, 3);
    tangente->build();
    tangentenTerm = tangente->gettermstring(zahlDarstellung);
    // The derivative has done its work. Clearing it here leaves the pointer null on the horizontal
    // path below, where no normal of the form y=... exists.
    ersterTermTree.reset();

    // Must be decided before -1/m is formed. For m = 2 at (1/1) the normal has slope -0.5 and
    // intercept 1 + 0.5 = 1.5.
    if (m == 0) {
        regelZeile("Die Normale verläuft ebenfalls durch (x1/y1) und steht senkrecht auf der "
                   "Tangente.");
        regelZeile("Da die Tangente parallel zur x-Achse verläuft, steht die Normale senkrecht auf "
                   "der x-Achse.");
        normalenTerm = "x=" + floatToDezimalStr(x1);
        regelZeile("Gleichung der Normalen: " + normalenTerm);
        return tangente;
    }
    // The normal is written as the term engine writes the tangent, with
    // its multiplication sign ("-0,5*x+1,5").
    ersterTermTree = std::make_unique<TDiffTermTree>(geradenGleichung(variable, -1 / m, p).substr(2), variable,
                                                     optionen);
    ersterTermTree->build();
    normalenTerm = ersterTermTree->gettermstring(zahlDarstellung);
    regelZeile("Die Normale verläuft ebenfalls durch (x1/y1), steht senkrecht auf der Tangente "
               "und hat folglich die Steigung -1/m");
    regelZeile("Gleichung der Normalen: y=" + normalenTerm);
    return tangente;
}

// Builds k as text and parses it once at the end. If the result is null, s may already hold the
// denominator alone and is not a usable term.
std::unique_ptr<TIntTermTree> TDiffMethoden::kruemmungsTermTree(TDiffTermTree& t, std::string& s)
{
    s.clear();
    regelZeile("Die Krümmungsfunktion k einer Funktion f berechnet sich wie folgt:");
    regelZeile("k(x)=f''(x)/(1+f'(x)^2)^(3/2)");
    funktionsVariableFestlegen(t);
    ersterTermTree.reset(t.copy());
    ableiten(*ersterTermTree);
    if (!ersterTermTree->noError()) {
        melden("Fehler bei der 1. Ableitung: " + ersterTermTree->getErrorText());
        return nullptr;
    }
    const std::string f1 = ersterTermTree->gettermstring(zahlDarstellung);
    regelZeile("f'(x)=" + f1);
    // The denominator comes first and is wrapped later: for x^2 with f' = 2*x this is
    // (1+(2*x)^2)^(3/2), and the constant 2 for f'' makes it 2/((1+(2*x)^2)^(3/2)).
    s = "(1+(" + f1 + ")^2)^(3/2)";
    zweiterTermTree.reset(ersterTermTree->copy());
    ableiten(*zweiterTermTree);
    if (!zweiterTermTree->noError()) {
        melden("Fehler bei der 2. Ableitung: " + zweiterTermTree->getErrorText());
        return nullptr;
    }
    const std::string f2 = zweiterTermTree->gettermstring(zahlDarstellung);
    long double c = 0;
    // A constant second derivative is written as a plain number; any other term needs its own
    // brackets, or the division would bind to its last summand alone.
    if (zweiterTermTree->istZahl(zweiterTermTree->root, c))
        s = zahlToStr(zahlDarstellung, c) + "/(" + s + ")";
    else
        s = "(" + f2 + ")/(" + s + ")";
    regelZeile("f''(x)=" + f2);
    auto k = std::make_unique<TIntTermTree>(s, t.funktionsVariable, optionen, 3);
    k->build();
    return k;
}

// The list has no fixed stride: a point is followed by three numbers (both inclinations and the
// angle between them) or by one text where a slope is missing, so readers must check the type of
// the entry after a point. With no points or a failed derivative the list is empty, not null.
std::unique_ptr<TListe> TDiffMethoden::winkelListe(TDiffTermTree& t1, TDiffTermTree& t2,
                                                   TSortListe& punkte)
{
    auto liste = std::make_unique<TListe>();
    if (punkte.empty())
        return liste;
    funktionsVariableFestlegen(t1);
    std::unique_ptr<TDiffTermTree> a1(t1.copy());
    a1->derive(zahlDarstellung);
    if (!a1->noError()) {
        melden("Fehler bei der Ableitung der 1. Funktion: " + a1->getErrorText());
        return liste;
    }
    std::unique_ptr<TDiffTermTree> a2(t2.copy());
    // Both derivatives are evaluated at the same x, so the second must use the first one's
    // variable. It is set on the copy; t2 keeps its own.
    a2->funktionsVariable = t1.funktionsVariable;
    a2->derive(zahlDarstellung);
    if (!a2->noError()) {
        melden("Fehler bei der Ableitung der 2. Funktion: " + a2->getErrorText());
        return liste;
    }
    regelZeile("");
    regelZeile("Die Ableitung der 1. Funktion lautet " + a1->gettermstring(zahlDarstellung));
    regelZeile("Die Ableitung der 2. Funktion lautet " + a2->gettermstring(zahlDarstellung));
    for (int i = 0; i < punkte.count(); ++i) {
        const auto* p = static_cast<const TTPunkt*>(punkte.getElemN(i));
        const long double x = p->punkt.v.x;
        long double m1 = 0;
        long double m2 = 0;
        // Where either graph has no slope the point stays in the list,
        // marked as such (it is an intersection all the same).
        const bool steigung1 = wertBei(*a1, x, m1);
        // The second slope is not evaluated once the first has failed. As it is not noted which
        // tree holds the error, both are reset before the next point.
        const bool steigung2 = steigung1 && wertBei(*a2, x, m2);
        if (!steigung1 || !steigung2) {
            a1->resetError();
            a2->resetError();
            liste->insertLast(p->copy());
            liste->insertLast(new TString("nicht definiert"));
            continue;
        }
        const long double alpha1 = steigungsWinkel(m1);
        const long double alpha2 = steigungsWinkel(m2);
        long double gamma = std::fabs(alpha1 - alpha2);
        // Two lines enclose two angles that add up to 180, and the smaller one is wanted:
        // inclinations 170 and 10 differ by 160 and meet at 20. Exactly 90 stays as it is.
        if (gamma > 90)
            gamma = 180 - gamma;
        // The result gets copies because the punkte list of schnittWinkel and
        // schnittWinkelNumerisch ends with those methods, while this list is handed on.
        liste->insertLast(p->copy());
        liste->insertLast(new TExtended(alpha1));
        liste->insertLast(new TExtended(alpha2));
        liste->insertLast(new TExtended(gamma));
    }
    return liste;
}

std::unique_ptr<TListe> TDiffMethoden::schnittWinkel(TDiffTermTree& t1, TDiffTermTree& t2,
                                                     bool& gemeldet)
{
    auto punkte = schnittPunkte(t1, t2, gemeldet);
    // schnittPunkte must return a list even where the graphs do not meet; an empty one leads to an
    // empty result.
    return winkelListe(t1, t2, *punkte);
}

std::unique_ptr<TListe> TDiffMethoden::schnittWinkelNumerisch(TDiffTermTree& t1,
                                                              TDiffTermTree& t2, long double li,
                                                              long double re, bool& gemeldet,
                                                              bool& fehler)
{
    auto punkte = schnittPunkteNumerisch(t1, t2, li, re, gemeldet, fehler);
    // fehler is left to the caller: winkelListe does not look at it and works out the angles for
    // whatever points the search in li to re returned.
    return winkelListe(t1, t2, *punkte);
}
