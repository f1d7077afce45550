// The number-theory and equation tasks of the algebra tab.

#include "calculus/calcUnit.h"

#include "calculus/AlgebraUnit.h"
#include "core/baseClss.h"
#include "core/exakteZahl.h"
#include "core/konstanteEingabe.h"
#include "platform/numbertext.h"
#include "platform/services.h"
#include "calculus/unbekannteFunktion.h"

#include <cmath>
#include <memory>
#include <optional>

// Runs the number-theory and equation tasks of the algebra tab; the TCalculator methods here keep
// no results in the object and work on the controller m handed in. The number tasks read whole
// numbers through ganzeZahlLesen, which checks the range before any arithmetic starts, and write
// to the result edits or the memo. The equation tasks first require a tree with an equals sign at
// its root, then solve and read the outcome from m.vereinfachterTermTree, so that tree may be read
// only after the solving step. Early returns follow a refused input or an outcome already written.
TCalculator* calculator = nullptr;

namespace {

// These strings are the keys under which the controller finds the edits, so their uneven spelling
// (Ergebnisterm1, but ErgebnisTerm2) must stay as it is.
const char* const eingabe1 = "LabeledEditAlgebraEingabeTerm1";
const char* const eingabe2 = "LabeledEditAlgebraEingabeTerm2";
const char* const ergebnis1 = "LabeledEditAlgebraErgebnisterm1";
const char* const ergebnis2 = "LabeledEditAlgebraErgebnisTerm2";

// Upper input limits: 10^6 for the bounds of the prime list, 10^15 for the factorisation and for
// both numbers of ggT and kgV.
constexpr std::int64_t zehnHoch6 = 1000000;
constexpr std::int64_t zehnHoch15 = 1000000000000000;

std::string z(std::int64_t n)
{
    return ganzeZahlText(n);
}

// A whole number from the edit within [min; max]; false after a message.
// The typed term is read exactly where it can be (numbers and + - * / ^),
// so that 10^15+1 is not taken for 10^15 and 10^15+0,1 is not whole. A term
// of numbers too large for the exact reader (1,00...01^20000) is refused:
// that its 80-bit value is whole says nothing of the number.
bool ganzeZahlLesen(TAlgebraMethoden& m, const char* edit, const std::string& name, std::int64_t min,
                    std::int64_t max, const std::string& fehlerText, std::int64_t& n)
{
    long double w = 0;
    // w receives the 80-bit value, which is needed below only when the exact reading yields no
    // number.
    if (!m.zahlLesen(edit, name, w))
        return false;
    const TExakteLesung lesung = exaktLesen(m.anzeige != nullptr ? m.anzeige->text(edit) : std::string());
    const std::optional<mpq_class>& exakt = lesung.wert;
    bool ok = false;
    // A whole number is recognised by the denominator 1 of the exact fraction. So 10^15+0,1 fails
    // by its denominator 10, and 10^15+1 passes that test but fails against a max of 10^15.
    // Without an exact value w must equal its truncation and lie in the range, which also rejects
    // NaN and infinity.
    if (exakt)
        ok = exakt->get_den() == 1 && exakt->get_num() >= mpz_class(static_cast<long>(min)) &&
             exakt->get_num() <= mpz_class(static_cast<long>(max));
    else
        ok = !lesung.zuGross && w == std::trunc(w) && w >= static_cast<long double>(min) &&
             w <= static_cast<long double>(max);
    if (!ok) {
        m.melden(fehlerText);
        return false;
    }
    // n is assigned only after the range check, so a refused input leaves the caller's variable
    // unchanged.
    n = exakt ? static_cast<std::int64_t>(exakt->get_num().get_si()) : static_cast<std::int64_t>(w);
    return true;
}

std::string loesungenKopf(std::size_t k)
{
    return k == 1 ? std::string("Folgende Lösung wurde ermittelt:")
                  : "Folgende " + z(static_cast<std::int64_t>(k)) + " Lösungen wurden ermittelt:";
}

// Guards the equation tasks: the null test must come first because kind() is asked about the root.
// On false the result line is already written and the caller just returns.
bool istGleichung(TAlgebraMethoden& m)
{
    TSolveTermTree& t = *m.termTree;
    if (t.root == nullptr || t.kind(t.root) != TKindOfToken::gleich) {
        m.ergebnis("Keine Gleichung vorhanden");
        return false;
    }
    return true;
}

// Collects the numbers of the list in their order. Elements that are not TExtended are skipped, so
// the result can be shorter than the list.
std::vector<long double> werte(TListe& l)
{
    std::vector<long double> w;
    for (int i = 0; i < static_cast<int>(l.count()); ++i)
        if (const auto* e = dynamic_cast<const TExtended*>(l.getElemN(i)))
            w.push_back(e->getValue());
    return w;
}

// An equation with abs that holds for every x >= 0 or every x <= 0: its
// text is the result line.
bool betragsFall(TAlgebraMethoden& m, TSolveTermTree& v)
{
    // These two outcomes arrive as error numbers although they are answers, so callers must ask
    // here before they treat the tree's error state as a failure.
    const int fehler = v.solveTermTreeError.number;
    if (fehler != TSolveTermTree::fehlerAlleNichtNegativen && fehler != TSolveTermTree::fehlerAlleNichtPositiven)
        return false;
    m.ergebnis(v.getErrorText());
    return true;
}

} // namespace

// ---- Number theory ----

void TCalculator::calcPrimfaktoren(TAlgebraMethoden& m)
{
    std::int64_t n = 0;
    if (!ganzeZahlLesen(m, eingabe1, "\"Zu zerlegende natürliche Zahl\"", 2, zehnHoch15,
                        "Es darf nur eine natürliche Zahl größer als 1 und nicht größer als 10^15 eingegeben werden",
                        n))
        return;
    // prim is set by primfaktorzerlegung and decides the wording: a prime gets a sentence, any
    // other number the form n=factors.
    bool prim = false;
    const std::string zerlegung = m.primfaktorzerlegung(n, prim);
    m.textSetzen(ergebnis1, prim ? z(n) + " ist eine Primzahl" : z(n) + "=" + zerlegung);
}

void TCalculator::calcPrimzahlen(TAlgebraMethoden& m)
{
    std::int64_t von = 0;
    std::int64_t bis = 0;
    if (!ganzeZahlLesen(m, eingabe1, "von", 2, zehnHoch6,
                        "Von muss eine natürliche Zahl größer als 1 und nicht größer als 10^6 sein", von))
        return;
    // The value just read as von is the lower limit for bis, so von <= bis holds when the sieve is
    // called; von = bis is allowed.
    if (!ganzeZahlLesen(m, eingabe2, "bis", von, zehnHoch6,
                        "Bis muss eine natürliche Zahl nicht kleiner als von und nicht größer als 10^6 sein", bis))
        return;
    const std::vector<std::int64_t> l = m.sieb(von, bis);
    m.textSetzen(ergebnis1, "Im angegebenen Intervall gibt es " + z(static_cast<std::int64_t>(l.size())) +
                                " Primzahl/en");
    // The count is written and messages are processed before the listing, which can be long: up to
    // 10^6 there are 78498 primes.
    dienste().nachrichtenVerarbeiten();
    zahlAusgabe(m, l, 8);
}

void TCalculator::calcTeiler(TAlgebraMethoden& m)
{
    std::int64_t n = 0;
    if (!ganzeZahlLesen(m, eingabe1, "\"Natürliche Zahl\"", 2, 2147483647,
                        "Es darf nur eine natürliche Zahl größer als 1 und nicht größer als 2147483647 eingegeben "
                        "werden",
                        n))
        return;
    const std::vector<std::int64_t> l = m.teilerListe(n);
    // An empty list is taken to mean prime, so teilerListe must not return 1 or n itself for a
    // prime.
    if (l.empty())
        m.ergebnis(z(n) + " ist eine Primzahl");
    else
        zahlAusgabe(m, l, 4);
}

void TCalculator::calcGgtkgV(TAlgebraMethoden& m)
{
    std::int64_t a = 0;
    std::int64_t b = 0;
    if (!ganzeZahlLesen(m, eingabe1, "erste natürliche Zahl", 1, zehnHoch15,
                        "Es darf im ersten Feld nur eine natürliche Zahl nicht größer als 10^15 eingegeben werden", a))
        return;
    if (!ganzeZahlLesen(m, eingabe2, "zweite natürliche Zahl", 1, zehnHoch15,
                        "Es darf im zweiten Feld nur eine natürliche Zahl nicht größer als 10^15 eingegeben werden",
                        b))
        return;
    const std::int64_t g = m.ggt(a, b);
    m.textSetzen(ergebnis1, z(g));
    // Both factors may reach 10^15, so the product may reach 10^30, far beyond 64 bits; it is
    // formed in 128 bits so that the limit can be tested before narrowing.
    const __int128 produkt = static_cast<__int128>(a) * b;
    // A product of exactly 10^18 still passes. Above it only the kgV is dropped: the ggT has
    // already been written and stays.
    if (produkt > static_cast<__int128>(1000000000000000000LL)) {
        m.melden("Es können nicht alle signifikanten Ziffern des Produkts der beiden Zahlen bestimmt werden, "
                 "deshalb wird das kgV nicht berechnet");
        return;
    }
    const auto p = static_cast<std::int64_t>(produkt);
    // The division leaves no remainder because g divides both numbers: 12 and 18 give p = 216, g =
    // 6 and the kgV 36.
    m.textSetzen(ergebnis2, z(p / g));
    if (m.demo) {
        m.ergebnis("");
        m.ergebnis("Das kgv erhält man, indem das Produkt aus " + z(a) + " und " + z(b) + ",");
        m.ergebnis("nämlich " + z(p) + ", durch den ggT, nämlich " + z(g) + ", geteilt wird.");
    }
}

void TCalculator::zahlAusgabe(TAlgebraMethoden& m, const std::vector<std::int64_t>& l, int spalten)
{
    const std::string trenner = spalten == 8 ? "\t" : "\t\t";
    std::string zeile;
    int inZeile = 0;
    for (std::int64_t n : l) {
        // The separator goes before each number except the first of a line, so no line ends in a
        // tab.
        zeile += (inZeile == 0 ? "" : trenner) + z(n);
        if (++inZeile == spalten) {
            m.ergebnis(zeile);
            zeile.clear();
            inZeile = 0;
        }
    }
    // Writes the last, incomplete line: ten numbers in 4 columns give two full lines and one of
    // two. An empty list or an exact multiple of spalten adds nothing here.
    if (inZeile > 0)
        m.ergebnis(zeile);
}

// ---- Equations ----

void TCalculator::calcGleichungloesen(TAlgebraMethoden& m)
{
    if (!istGleichung(m))
        return;
    // sign is refused before solving starts, so m.vereinfachterTermTree is not touched by this
    // task in that case.
    if (m.termTree->istVorhanden(TKindOfFunction::signum)) {
        m.melden("In Gleichungen ist sign nicht erlaubt");
        return;
    }
    m.loesen(false);
    TSolveTermTree& v = *m.vereinfachterTermTree;
    // Has to precede the noError branch below, which would otherwise handle these answers as
    // errors.
    if (betragsFall(m, v))
        return;
    // The numbers serve only to tell whether there are solutions and how many the heading names;
    // the lines themselves come from getrennteLoesungsTexte.
    const std::vector<long double> l = werte(v.loesungsListe);
    if (!l.empty()) {
        m.ergebnis(loesungenKopf(l.size()));
        // the exact solver's solutions, each rounded once (or with all the
        // digits of their exact values)
        for (const std::string& x : v.getrennteLoesungsTexte(v.zahlDarstellung))
            m.ergebnis(x);
        // (some of endlessly many, about a pole of an inner term)
        if (!v.haeufungsStellen.empty())
            m.ergebnis("Es gibt unendlich viele weitere Lösungen: sie häufen sich bei " +
                       v.stellenText(v.haeufungsStellen) + " - siehe Lösungsweg");
        return;
    }
    // Reached only without solutions. An error takes precedence over the special case, and "nicht
    // lösbar" is written only when neither is present.
    if (!v.noError())
        m.anzeigen(v, "");
    else if (v.sonderFall == TSonderfall::keinSonderfall)
        m.ergebnis("Die Gleichung ist nicht lösbar bzw. es konnten keine Lösungen ermittelt werden - siehe "
                   "Lösungsweg");
    else if (v.sonderFall == TSonderfall::allgemeinGueltigfuerNatuerlich)
        m.ergebnis("Die Gleichung ist für alle natürlichen Exponenten lösbar");
}

void TCalculator::calcCardano(TAlgebraMethoden& m)
{
    if (!istGleichung(m))
        return;
    TSolveTermTree& t = *m.termTree;
    if (t.istVorhanden(TKindOfFunction::signum)) {
        m.ergebnis("In Gleichungen ist sign nicht erlaubt");
        return;
    }
    if (t.varCount() >= 2) {
        m.ergebnis(ablehnung(t, "In dem Term darf höchstens eine Variable vorkommen"));
        return;
    }
    // The work is done on a copy, so the typed equation in m.termTree keeps its equals sign for
    // later tasks.
    m.vereinfachterTermTree.reset(t.copy());
    TSolveTermTree& v = *m.vereinfachterTermTree;
    // The root, known to be the equals sign, becomes a minus: x^3=8 turns into x^3-8, whose zeros
    // are the solutions sought.
    v.root->update("-");
    v.option.trigPythagorasAnwenden = false;
    v.zahlDarstellung = m.zahlDarstellung;
    int grad = 0;
    TListe* loesungen = nullptr;
    v.kubischLoesen(v.root, grad, loesungen);
    // Takes ownership of the list kubischLoesen handed back, before the first return, so it is
    // freed on every path; loesungen remains a plain view of it.
    const std::unique_ptr<TListe> besitz(loesungen);
    if (grad != 3 || loesungen == nullptr) {
        m.ergebnis("Es liegt keine kubische Gleichung vor");
        return;
    }
    m.ergebnis("Die Gleichung hat folgende (angenäherte) Lösungen:");
    // as the solver's result lines: a root the typed digits decided from its
    // own value (all the digits of a rational one, any other rounded once),
    // every other from its 80-bit value
    std::vector<bool> genommen(v.genaueLoesungen.size(), false);
    for (long double x : werte(*loesungen)) {
        std::string text = zahlToStrGenau(m.zahlDarstellung, x);
        // Each exact solution is used at most once. If two roots share the same 80-bit value, the
        // first takes the first matching entry and the second the next, instead of both showing
        // the same text.
        for (std::size_t i = 0; i < genommen.size(); ++i)
            if (!genommen[i] && v.genaueLoesungen[i].wert == x) {
                genommen[i] = true;
                text = TSolveTermTree::genauerZahlText(m.zahlDarstellung, v.genaueLoesungen[i].q,
                                                       v.genaueLoesungen[i].rational);
                break;
            }
        m.ergebnis(text);
    }
}

void TCalculator::calcParameterGleichungLoesen(TAlgebraMethoden& m)
{
    if (!istGleichung(m))
        return;
    if (m.termTree->istVorhanden(TKindOfFunction::abs) || m.termTree->istVorhanden(TKindOfFunction::signum)) {
        m.melden("In Parametergleichungen sind weder abs noch sign erlaubt");
        return;
    }
    m.loesen(true);
    TSolveTermTree& v = *m.vereinfachterTermTree;
    if (betragsFall(m, v))
        return;
    std::vector<std::string> loesungen;
    // Adds a text only if it is not there yet, keeping the first occurrence and the order. Texts
    // are compared, not values, so the heading counts different spellings separately.
    const auto dazu = [&loesungen](const std::string& s) {
        for (const std::string& l : loesungen)
            if (l == s)
                return;
        loesungen.push_back(s);
    };
    // (a number solution as the solver wrote it, with the digits it was
    // typed with where they are more than 80 bits hold)
    for (const std::string& x : v.getrennteLoesungsTexte(TZahlDarstellung::alsBruch))
        dazu(x);
    // Solutions containing terms follow the plain numbers and pass through the same duplicate
    // check; elements that are not TString are skipped.
    for (int i = 0; i < static_cast<int>(v.paramLoesungsListe.count()); ++i)
        if (const auto* s = dynamic_cast<const TString*>(v.paramLoesungsListe.getElemN(i)))
            dazu(s->getValue());
    const std::string p(1, v.parameter);
    const char* const existiertNicht =
        "Ein oder mehrere zu berechnende Funktionswerte existieren nicht - siehe Lösungsweg";
    if (!loesungen.empty()) {
        // Solutions may exist although some function value does not; the notice then comes before
        // the list instead of replacing it.
        if (v.sonderFall == TSonderfall::existiertNicht)
            m.ergebnis(existiertNicht);
        m.ergebnis(loesungenKopf(loesungen.size()));
        for (const std::string& s : loesungen)
            m.ergebnis(s);
        m.ergebnis("Es wird nicht untersucht, für welche Werte des Parameters " + p + " Lösungen existieren");
        m.ergebnis("Sollten beim Lösen Quadrierungen vorgenommen worden sein - z.B. bei Wurzeltermen -, so liegen "
                   "keine Äquivalenzumformungen vor und die errechneten Terme kommen als Lösungen u.U. nicht in "
                   "Betracht");
        return;
    }
    // An identity such as x+a=x+a reads 0=0 before the parameter branch
    // starts, and the solver stops with the number for "allgemeingültig"
    // instead of the special case.
    TSonderfall fall = v.sonderFall;
    // Only a missing special case is replaced; one the solver did set keeps priority over the
    // error number. The change stays in the local fall, and v is not altered.
    if (fall == TSonderfall::keinSonderfall &&
        v.solveTermTreeError.number == TSolveTermTree::fehlerAllgemeingueltig)
        fall = TSonderfall::allgemeingueltig;
    switch (fall) {
    case TSonderfall::keinSonderfall:
        // Without a special case, noError separates a solver that ended with no solution from one
        // that stopped with an error, whose text is shown instead.
        if (v.noError()) {
            m.ergebnis("Die Gleichung ist nicht lösbar bzw. es konnten keine Lösungen ermittelt werden - siehe auch "
                       "Lösungsweg");
            m.ergebnis("Überprüfen Sie ggf., ob die Eingabe zulässig ist");
        } else {
            m.anzeigen(v, "");
            m.ergebnis("evtl. zusätzliche Informationen im Lösungsweg - der Fehler kann während eines "
                       "Lösungsschrittes aufgetreten sein");
        }
        break;
    case TSonderfall::nichtzugelassen:
        m.ergebnis("\"abs\" ist in Gleichungen mit Parameter nicht zugelassen");
        break;
    case TSonderfall::existiertNicht:
        m.ergebnis(existiertNicht);
        break;
    case TSonderfall::allgemeingueltig:
        m.ergebnis("Die Gleichung ist (in ihrem Definitionsbereich) allgemeingültig");
        break;
    case TSonderfall::allgemeingueltigFuer:
        m.ergebnis("Die Gleichung ist für bestimmte Parameter " + p + " (in ihrem Definitionsbereich) allgemeingültig:");
        // One line for each parameter value for which the equation is an identity, such as a=2.
        for (long double w : werte(v.parameterWerteListe))
            m.ergebnis(p + "=" + floatToDezimalStr(w));
        break;
    case TSonderfall::allgemeinGueltigfuerNatuerlich:
        m.ergebnis("Die Gleichung ist für alle natürlichen Exponenten allgemeingültig");
        break;
    case TSonderfall::nichtloesbar:
        m.ergebnis("Die Gleichung ist nicht lösbar bzw. es konnten keine Lösungen ermittelt werden - siehe "
                   "Lösungsweg");
        m.ergebnis("Überprüfen Sie ggf., ob die Eingabe zulässig ist");
        break;
    }
}
