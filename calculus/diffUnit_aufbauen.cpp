// Turning the text typed into the analysis tab into the task's term tree:
// parsing with the tab's switches, refusing what the task cannot handle and
// preparing the term the way the task needs it.

#include "calculus/diffUnit.h"
#include "calculus/genaueLuecke.h"
#include "calculus/lueckenArt.h"

#include "core/funktionsWert.h"

#include "core/Utils.h"
#include "symbolic/Inttermclss.h"
#include "calculus/unbekannteFunktion.h"

#include <string>
#include <vector>

namespace {

using B = TBerechnungAnalysis;

// The frames (see TSimpTermTree::maxArbeitsSchritte) the factorised form
// of a sketched term may take; school terms need a few thousand.
constexpr std::uint64_t zerlegenSchritte = 3000000;

// The tasks whose terms may call abs and sign.
const TBerechnungAnalysisMenge absErlaubt{
    B::berechnePlotter, B::berechnePlotterWertepaare, B::berechnePlotterschar,
    B::berechneKurveAnpassen, B::berechneWerteTabelle, B::berechnePlotterAbschnitte,
    B::berechneGrenzwert, B::berechneAbleitung, B::berechneStammfunktion,
    B::berechneBestimmtesIntegralNumerisch, B::berechneZwischenFlaecheNumerisch,
    B::berechneZwischenFlaecheImIntervallNumerisch, B::berechneFlaecheImIntervallNumerisch,
    B::berechneRechteGrenzeNumerisch, B::berechneLinkeGrenzeNumerisch,
    B::berechneRotationsVolumenNumerisch};

bool enthaeltAufruf(const TTermTree& t, const TBinTreeNode* b, const std::string& name)
{
    if (b == nullptr)
        return false;
    if (t.kind(b) == TKindOfToken::funktion && t.nodeToStr(b) == name)
        return true;
    return enthaeltAufruf(t, b->leftTree(), name) || enthaeltAufruf(t, b->rightTree(), name);
}

bool istPlotterAufgabe(B b)
{
    return b == B::berechnePlotter || b == B::berechnePlotterWertepaare ||
           b == B::berechnePlotterschar || b == B::berechneKurveAnpassen ||
           b == B::berechneWerteTabelle;
}

int fuehrendeLeerzeichen(const std::string& s)
{
    int n = 0;
    while (n < static_cast<int>(s.size()) && s[static_cast<std::size_t>(n)] == ' ')
        ++n;
    return n;
}

}  // namespace

std::string TDiffMethoden::aufbauen(const std::string& s, const std::string& eingabe,
                                    const std::string& funktionsVar, int intervallNummer,
                                    const std::string& labEdit,
                                    std::unique_ptr<TIntTermTree>& tree, int hoechstensElemente)
{
    std::string antwort;
    if (labEdit == "LabeledEditFunktion")
        funktionsEingabe = s;
    const B b = berechnungAnalysis;
    int partiell = 3;
    if ((b == B::berechneStammfunktion || b == B::berechneBestimmtesIntegral) && anzeige != nullptr)
        partiell = anzeige->spinWert("SpinEditPartiell");

    if (labEdit == "LabeledEditFunktion") {
        getippterTermtree.reset();
        getippterTermtreeFuer = nullptr;
    }
    tree.reset();
    // The curve sketch reads degrees, coefficients and derivatives from the
    // simplified tree, which folds constants in 80 bits: the constants that
    // fold to what rounding left of them are taken in as their values
    // rounded once ((cos(10^(-10))-1)*x is no constant function).
    const bool skizze = labEdit == "LabeledEditFunktion" &&
                        (b == B::berechneUntersuchung || b == B::berechneExtremwerte || b == B::berechneWendetangenten ||
                         b == B::berechneUntersuchungNumerisch || b == B::berechneExtremwerteNumerisch ||
                         b == B::berechneWendetangentenNumerisch);
    const std::string baumText = skizze ? konstanten::einmalGerundet(s) : s;
    tree = std::make_unique<TIntTermTree>(baumText, funktionsVar, optionen, partiell);
    optionenAnalysisFestlegen(*tree);
    tree->build();
    if (!tree->noError() && baumText != s) {
        tree = std::make_unique<TIntTermTree>(s, funktionsVar, optionen, partiell);
        optionenAnalysisFestlegen(*tree);
        tree->build();
    }
    if (!tree->noError()) {
        const int pos = tree->getErrorPosition();
        const std::string praefix =
            pos > 0 ? "An der Stelle " + floatToDezimalStr(static_cast<long double>(pos)) + ": "
                    : std::string();
        melden(praefix + tree->getErrorText() + (eingabe.empty() ? "" : " (" + eingabe + ")"));
        if (anzeige != nullptr) {
            if (!labEdit.empty()) {
                const int blanks = fuehrendeLeerzeichen(s);
                anzeige->auswaehlen(labEdit, pos < 3 ? blanks : pos + blanks - 2, 3);
            } else if (intervallNummer > 0) {
                anzeige->gridZeileAuswaehlen("StringGridAbschnitt", intervallNummer);
            }
        }
        return antwort;
    }
    // lg(x) reads as l*g*x: without this the task would treat l and g as
    // parameters (its derivative "g*l") or refuse a term of three
    // variables without saying why.
    if (const std::string unbekannt = unbekannteFunktionMeldung(*tree); !unbekannt.empty()) {
        melden(unbekannt);
        const std::string name = tree->mathScan.unbekannteFunktion();
        const std::size_t stelle = s.find(name + "(");
        if (anzeige != nullptr && !labEdit.empty() && stelle != std::string::npos)
            anzeige->auswaehlen(labEdit, static_cast<int>(stelle), static_cast<int>(name.size()));
        return antwort;
    }

    {
        std::unique_ptr<TIntTermTree> kopie(tree->copy());
        if (!funktionsVar.empty())
            kopie->loesungsVariable = funktionsVar[0];
        else
            kopie->loesungsVariableInit();
        std::unique_ptr<TBinTreeNode> basis(kopie->basisEinerExponentialfunktion(kopie->root));
        if (kopie->solveTermTreeError.number != 0) {
            melden(kopie->getErrorText());
            tree->solveTermTreeError.number = kopie->solveTermTreeError.number;
            return antwort;
        }
    }

    // (the curve sketches keep the function as typed: see getippterBaum)
    const auto getipptBehalten = [this, &labEdit, &tree] {
        if (labEdit != "LabeledEditFunktion")
            return;
        getippterTermtree.reset(tree->copy());
        getippterTermtree->loesungsVariableInit();
        if (getippterTermtree->loesungsVariable != '\0')
            getippterTermtree->funktionsVariable = std::string(1, getippterTermtree->loesungsVariable);
        getippterTermtreeFuer = tree.get();
    };

    if (anzeige != nullptr && anzeige->sichtbar("GroupBoxAnalysisZahlAusgabeWahl"))
        zahlDarstellung = anzeige->angekreuzt("RadioButtonAnalysisAusgabeDezimalzahl")
                              ? TZahlDarstellung::alsDezimalZahl
                              : TZahlDarstellung::alsBruch;
    else
        zahlDarstellung = TZahlDarstellung::alsDezimalZahl;

    // The gaps that the derivative and the antiderivative list: those of
    // the term as typed (before a simplification cancels a removable one),
    // sought once the prepared term is known to be short enough for the
    // caller (the search for those of fifteen nested tan took seconds before
    // the tab refused the term as too long).
    std::unique_ptr<TSortListe> luecken;
    std::unique_ptr<TIntTermTree> lueckenTerm;
    if (b == B::berechneAbleitung || b == B::berechneStammfunktion) {
        if (hoechstensElemente > 0)
            lueckenTerm.reset(tree->copy());
        else
            luecken = definitionsLueckenAlgebraisch(*tree, lueckenBruchSchritte);
    }

    if (istPlotterAufgabe(b)) {
        antwort = plotterTermVorbereiten(*tree);
    } else if (b == B::berechneAbleitung) {
        if (tree->kind(tree->root) == TKindOfToken::geteilt) {
            const bool vorher = tree->option.quotientInProduktVerwandeln;
            tree->option.quotientInProduktVerwandeln = true;
            tree->simplify();
            tree->inQuotientenUmwandeln(TExponentenTyp::negativGanz);
            tree->option.quotientInProduktVerwandeln = vorher;
        } else {
            tree->simplify();
        }
        antwort = tree->gettermstring(zahlDarstellung);
    } else if (b == B::berechneUntersuchung || b == B::berechneExtremwerte ||
               b == B::berechneWendetangenten) {
        getipptBehalten();
        antwort = diskussionsTermVorbereiten(*tree, false);
    } else if (b == B::berechneUntersuchungNumerisch || b == B::berechneExtremwerteNumerisch ||
               b == B::berechneWendetangentenNumerisch) {
        if (!grenzenTest())
            return antwort;
        if (grrechts - grlinks > 1000) {
            melden("Aus Laufzeitgründen darf die Intervalllänge nicht größer als 1000 sein");
            return antwort;
        }
        getipptBehalten();
        antwort = diskussionsTermVorbereiten(*tree, true);
    } else {
        antwort = vereinfachtenTextBilden(*tree);
    }

    if (!absErlaubt.contains(b) &&
        (enthaeltAufruf(*tree, tree->root, "abs") || enthaeltAufruf(*tree, tree->root, "sign"))) {
        melden("abs und sign sind im Funktionsterm bei diesem Menüpunkt nicht erlaubt");
        antwort.clear();
    }
    if (lueckenTerm != nullptr && !antwort.empty())
        luecken = tree->count() <= hoechstensElemente
                      ? definitionsLueckenAlgebraisch(*lueckenTerm, lueckenBruchSchritte)
                      : std::make_unique<TSortListe>();
    if (luecken != nullptr && !antwort.empty()) {
        listeVonLuecken.clear();
        TSortListe* roh = luecken.release();
        listeVonLuecken.merge(roh);
        delete roh;
    }
    if (b == B::berechnePlotter || b == B::berechneAbleitung || b == B::berechneStammfunktion)
        lueckenAuflisten();
    return antwort;
}

std::string TDiffMethoden::plotterTermVorbereiten(TIntTermTree& tree)
{
    if (istRelationsArt(tree.kind(tree.root))) {
        melden("=,< oder > nicht erlaubt");
        return {};
    }
    const bool plotter = berechnungAnalysis == B::berechnePlotter;
    const bool algebraisch =
        anzeige != nullptr && anzeige->angekreuzt("RadioButtonHebbarJaAlgebraisch");
    const bool numerisch = anzeige != nullptr && anzeige->angekreuzt("RadioButtonHebbarJaNumerisch");
    if (plotter && (algebraisch || numerisch)) {
        listeVonLuecken.clear();
        std::unique_ptr<TSortListe> l = algebraisch ? definitionsLueckenAlgebraisch(tree, lueckenBruchSchritte)
                                                    : definitionsLueckenNumerisch(tree, grlinks, grrechts);
        TSortListe* roh = l.release();
        listeVonLuecken.merge(roh);
        delete roh;
    }
    std::string antwort;
    const bool umformen =
        anzeige != nullptr && anzeige->angekreuzt("RadioButtonFunktionTermUmformen");
    if (umformen) {
        tree.simplify();
        antwort = tree.gettermstring(zahlDarstellung);
        if (plotter) {
            TVarSet v;
            textSetzen("LabeledEditVereinfachteweitereFunktion",
                       tree.varCount(v) <= 1 ? funktionsArtText(tree) : std::string());
        }
    } else {
        antwort = vereinfachtenTextBilden(tree);
    }
    if (plotter && (algebraisch || numerisch)) {
        if (!umformen)
            tree.simplify();
        hebbareLueckenMarkieren(tree);
    }
    return antwort;
}

std::string TDiffMethoden::vereinfachtenTextBilden(TIntTermTree& tree)
{
    std::unique_ptr<TIntTermTree> kopie(tree.copy());
    if (kopie->gebrochenRationalerTerm()) {
        kopie->option.quotientInProduktVerwandeln = true;
        kopie->simplify();
        kopie->inQuotientenUmwandeln(TExponentenTyp::negativGanz);
    } else {
        kopie->simplify();
    }
    return kopie->gettermstring(zahlDarstellung);
}

bool TDiffMethoden::faktorisierteForm(TIntTermTree& tree)
{
    // A term whose zeros the solver could only find by multiplying out a
    // large power is not factored: that would take it seconds or minutes,
    // and the search for its zeros refuses it at once.
    if (tree.ganzRationalerTerm() || ausmultiplizierenZuTeuer(tree))
        return false;
    std::unique_ptr<TIntTermTree> kopie(tree.copy());
    // (bounded: the factors of fifteen nested tan were sought through the
    // whole of the sketch's budget, seconds, for a form no shorter)
    kopie->begrenztAusfuehren(zerlegenSchritte, [&kopie] { kopie->zerlegen(true); });
    if (!kopie->noError() || kopie->count() >= tree.count())
        return false;
    std::swap(tree.root, kopie->root);
    std::int64_t grad = 0;
    auto ausmultiplizieren = [&](TBinTreeNode*& b) {
        const bool vorher = tree.option.ausmultiplizieren;
        tree.option.ausmultiplizieren = true;
        tree.aufNormalform(b);
        tree.option.ausmultiplizieren = vorher;
    };
    if (tree.ganzRationalerTerm(grad)) {
        ausmultiplizieren(tree.root);
    } else {
        tree.inQuotientenUmwandeln(TExponentenTyp::negativGanz);
        if (tree.gebrochenRationalerTerm() && tree.kind(tree.root) == TKindOfToken::geteilt) {
            TBinTreeNode* zaehler = tree.root->leftTree();
            ausmultiplizieren(zaehler);
            tree.root->insertLeft(zaehler);
        }
    }
    return true;
}

namespace {

// The solver gives the zeros of a trigonometric denominator as one
// solution and its neighbour: of an even or odd function those lie on one
// side of 0 (the gaps 0 and 2*pi of sin(x)^2/(1-cos(x))). The gaps
// mirrored at 0 are gaps as well.
void lueckenSymmetrischErgaenzen(TIntTermTree& t, TSortListe& luecken)
{
    if (luecken.empty() || symmetrie::trigonometrischeParitaet(t) == 0)
        return;
    std::vector<TLuecke*> neu;
    for (int i = 0; i < luecken.count(); ++i) {
        const auto* l = dynamic_cast<const TLuecke*>(luecken.getElemN(i));
        // (an exact gap keeps its own list: a list holds one class)
        if (l == nullptr || dynamic_cast<const TGenaueLuecke*>(l) != nullptr || l->wert == 0)
            continue;
        bool da = false;
        for (int j = 0; j < luecken.count() && !da; ++j)
            if (const auto* k = dynamic_cast<const TLuecke*>(luecken.getElemN(j)))
                da = gleicherLoeserWert(k->wert, -l->wert);
        if (!da)
            neu.push_back(new TLuecke(-l->wert, l->lueckenArt));
    }
    for (TLuecke* l : neu)
        if (!luecken.insert(l))
            delete l;
}

}  // namespace

std::string TDiffMethoden::diskussionsTermVorbereiten(TIntTermTree& tree, bool numerisch)
{
    // (the gaps of a sum of many fractions: one budget for the work)
    const TSimpTermTree::TAufgabenArbeit arbeit(diskussionsSchritte);
    tree.loesungsVariableInit();
    listeVonLuecken.clear();
    loesungsweg("Bitte warten");
    if (hatTrigonometrischeFunktion(tree)) {
        loesungsweg("Untersuchungen mit trigonometrischen Termen werden nur in einem begrenzten "
                    "Intervall durchgeführt");
        loesungsweg("");
    }
    // A typed rational term has its gaps and their kinds from its exact
    // quotient (a sum of eight fractions brought into one by the
    // simplifier ran out of the click's work, and its gaps lost their kinds).
    std::unique_ptr<TSortListe> l;
    if (!numerisch)
        if (const std::optional<TBruchFunktion> b = getippteBruchFunktion(tree)) {
            l = bruchLuecken(*b);
            lueckenUnvollstaendig = false;
        }
    if (l == nullptr) {
        l = numerisch ? definitionsLueckenNumerisch(tree, grlinks, grrechts) : definitionsLueckenAlgebraisch(tree);
        if (!numerisch)
            lueckenSymmetrischErgaenzen(tree, *l);
    }
    TSortListe* roh = l.release();
    listeVonLuecken.merge(roh);
    delete roh;
    if (anzeige != nullptr && anzeige->sichtbar("GroupBoxBruch") &&
        anzeige->angekreuzt("RadioButtonBruchJa") && tree.rationalerTerm() &&
        !tree.ganzRationalerTerm()) {
        tree.inEinenBruchUmgewandelt(true);
    } else {
        if (faktorisierteForm(tree))
            textSetzen("LabeledEditVereinfachteFunktion",
                       tree.gettermstring(TZahlDarstellung::alsDezimalZahl));
        tree.inQuotientenUmwandeln(TExponentenTyp::negativGanz);
    }
    return tree.gettermstring(TZahlDarstellung::alsDezimalZahl);
}

void TDiffMethoden::lueckenAuflisten()
{
    if (listeVonLuecken.empty()) {
        ergebnis("Es konnte keine Definitionslücke ermittelt werden");
        return;
    }
    ergebnis("Folgende Definitionslücke/n konnte/n ermittelt werden:");
    for (int i = 0; i < listeVonLuecken.count(); ++i) {
        const TBase* e = listeVonLuecken.getElemN(i);
        const auto* l = dynamic_cast<const TLuecke*>(e);
        ergebnis(l != nullptr ? lueckenText(*l)
                              : floatToDezimalStr(static_cast<const TTPunkt*>(e)->punkt.v.x));
    }
}
