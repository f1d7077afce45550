// The definition gaps of the analysis engine: their comparison and copy,
// the algebraic search for them and the asymptote of a rational term.

#include "calculus/diffUnit.h"

#include "core/toleranz.h"
#include "core/Utils.h"
#include "symbolic/Difftermclss.h"

int TLuecke::compare(const TBase* tb) const
{
    if (tb == nullptr || !gleicheKlasse(*this, *tb))
        return 2;
    const auto* andere = dynamic_cast<const TLuecke*>(tb);
    if (andere == nullptr)
        return 2;
    return toleranz::vergleiche(wert, andere->wert, andere->prec);
}

TLuecke* TLuecke::copy() const
{
    return new TLuecke(wert, lueckenArt);
}

namespace {

bool istDivision(const TTermTree& t, const TBinTreeNode* b)
{
    return b != nullptr && t.kind(b) == TKindOfToken::geteilt;
}

void ersetzeTrigQuotienten(TSimpTermTree& t)
{
    t.tangensErsetzen(t.root);
    t.cotangensErsetzen(t.root);
    t.cotangensHypErsetzen(t.root);
}

}  // namespace

std::unique_ptr<TSortListe> TDiffMethoden::nullstellenAlgebraisch(const std::string& s,
                                                                  bool gebrochen)
{
    TOption option;
    option.binomAufloesen = false;
    option.ergebnisTeilFaktorisieren = false;
    option.hypErsetzen = true;
    option.trigPythagorasAnwenden = true;
    option.quotientInProduktVerwandeln = true;
    option.ausmultiplizieren = false;
    TSolveTermTree baum(s + "=0", option);
    if (berechnungAnalysis == TBerechnungAnalysis::berechneUntersuchung ||
        berechnungAnalysis == TBerechnungAnalysis::berechneWendetangenten)
        baum.gradDifferenz = 10;
    baum.build();
    if (baum.noError())
        baum.solve(false, zahlDarstellung);
    if ((baum.exponentenFehler ||
         baum.solveTermTreeError.number == TSolveTermTree::fehlerGradDifferenz) &&
        !angezeigt) {
        loesungsweg("Der Grad eines im Funktionsterm vorkommenden Polynoms darf nicht größer als " +
                    floatToDezimalStr(10) +
                    " sein - außer bei Potenztermen oder multiquadratischen Termen");
        loesungsweg("Da in einem der Terme ein derartiges Polynom vorkommt, können evtl. nicht "
                    "alle Definitionslücken bestimmt werden");
        angezeigt = true;
    }
    return std::unique_ptr<TSortListe>(gebrochen ? baum.ordnungsliste.copy()
                                                 : baum.loesungsListe.copy());
}

std::unique_ptr<TSortListe> TDiffMethoden::definitionsLueckenAlgebraisch(const TDiffTermTree& t)
{
    std::unique_ptr<TDiffTermTree> kopie(t.copy());
    if (!kopie->gebrochenRationalerTerm())
        kopie->inEinenBruchUmgewandelt(false);
    if (kopie->gebrochenRationalerTerm() && istDivision(*kopie, kopie->root))
        return definitionsLueckenAlgebraischGebrochenRational(*kopie);
    return definitionsLueckenAlgebraischSonstig(*kopie);
}

std::unique_ptr<TSortListe> TDiffMethoden::definitionsLueckenAlgebraischGebrochenRational(
    const TDiffTermTree& t)
{
    auto ergebnis = std::make_unique<TSortListe>();
    if (!istDivision(t, t.root))
        return ergebnis;
    auto zaehler = nullstellenAlgebraisch(
        t.gettermstring(t.root->leftTree(), TZahlDarstellung::alsDezimalZahl), true);
    auto nenner = nullstellenAlgebraisch(
        t.gettermstring(t.root->rightTree(), TZahlDarstellung::alsDezimalZahl), true);
    for (int i = 0; i < nenner->count(); ++i) {
        const auto* n = static_cast<const TLoesungMitOrdnung*>(nenner->getElemN(i));
        std::int64_t k = 0;
        for (int j = 0; j < zaehler->count(); ++j) {
            const auto* z = static_cast<const TLoesungMitOrdnung*>(zaehler->getElemN(j));
            if (z->compare(n) == 0)
                k = z->ordnung;
        }
        const std::int64_t d = n->ordnung;
        TLueckenArt art = TLueckenArt::hebbar;
        if (k < d)
            art = (d - k) % 2 == 1 ? TLueckenArt::polMit : TLueckenArt::polOhne;
        ergebnis->insert(new TLuecke(n->wert, art));
    }
    return ergebnis;
}

std::unique_ptr<TSortListe> TDiffMethoden::definitionsLueckenAlgebraischSonstig(
    const TDiffTermTree& t)
{
    std::unique_ptr<TDiffTermTree> kopie(t.copy());
    ersetzeTrigQuotienten(*kopie);
    auto ergebnis = std::make_unique<TSortListe>();
    // Bottom-up: left subtree, right subtree, node.
    auto besuchen = [&](auto& selbst, const TBinTreeNode* b) -> void {
        if (b == nullptr)
            return;
        selbst(selbst, b->leftTree());
        selbst(selbst, b->rightTree());
        if (!istDivision(*kopie, b))
            return;
        auto loesungen = nullstellenAlgebraisch(
            kopie->gettermstring(b->rightTree(), TZahlDarstellung::alsDezimalZahl), false);
        for (int i = 0; i < loesungen->count(); ++i)
            ergebnis->insert(new TLuecke(
                static_cast<const TExtended*>(loesungen->getElemN(i))->getValue(),
                TLueckenArt::unbekannt));
    };
    besuchen(besuchen, kopie->root);
    return ergebnis;
}

std::string TDiffMethoden::asymptote(const TDiffTermTree& t, std::string& fehlerText)
{
    fehlerText.clear();
    std::string ergebnis;
    std::unique_ptr<TDiffTermTree> kopie(t.copy());
    if (!kopie->inEinenBruchUmgewandelt(true) || !kopie->gebrochenRationalerTerm() ||
        !istDivision(*kopie, kopie->root)) {
        fehlerText = "Da kein gebrochen rationaler Term vorliegt, existiert auch keine Asymptote";
        return ergebnis;
    }
    TBinTreeNode* ganz = nullptr;
    TBinTreeNode* rest = nullptr;
    kopie->polynomDivision(kopie->root, ganz, rest, false);
    std::unique_ptr<TBinTreeNode> ganzTeil(ganz);
    std::unique_ptr<TBinTreeNode> restTeil(rest);
    if (!kopie->noError()) {
        fehlerText = kopie->getErrorText();
        return ergebnis;
    }
    std::string weiterer = "0";
    if (ganzTeil != nullptr) {
        ergebnis = kopie->gettermstring(ganzTeil.get(), TZahlDarstellung::alsDezimalZahl);
        weiterer = ergebnis;
    }
    weitererFunktionstermTree =
        std::make_unique<TDiffTermTree>(weiterer, t.funktionsVariable, optionen);
    weitererFunktionstermTree->build();
    return ergebnis;
}
