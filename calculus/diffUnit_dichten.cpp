// The density terms of the continuous distributions as the analysis object
// offers them, and the plotting tree built from such a text.

#include "calculus/diffUnit.h"

#include "plotter/dichteTerme.h"
#include "symbolic/Inttermclss.h"

void TDiffMethoden::normalVerteilungsTerm(long double e, long double st, std::string& dichte) const
{
    dichte = normalDichteTerm(e, st);
}

// Density and distribution come from one call, so both texts describe the same erwartung. Whatever
// the two strings held before is replaced.
void TDiffMethoden::exponentialVerteilungsTerm(long double erwartung, std::string& dichte,
                                               std::string& verteilung) const
{
    const TVerteilungsTexte t = exponentialVerteilungsTexte(erwartung);
    dichte = t.dichte;
    verteilung = t.verteilung;
}

void TDiffMethoden::logistischerVerteilungsTerm(long double erwartung, long double abweichung, std::string& dichte,
                                                std::string& verteilung) const
{
    const TVerteilungsTexte t = logistischeVerteilungsTexte(erwartung, abweichung);
    dichte = t.dichte;
    verteilung = t.verteilung;
}

void TDiffMethoden::cauchyVerteilungsterm(long double erwartung, long double abweichung, std::string& dichte,
                                          std::string& verteilung) const
{
    const TVerteilungsTexte t = cauchyVerteilungsTexte(erwartung, abweichung);
    dichte = t.dichte;
    verteilung = t.verteilung;
}

void TDiffMethoden::chiQuadratVerteilungsTerm(int freiheitsgrad, std::string& dichte) const
{
    dichte = chiQuadratDichteTerm(freiheitsgrad);
}

void TDiffMethoden::t_Verteilungsterm(int freiheitsgrad, std::string& dichte) const
{
    dichte = tDichteTerm(freiheitsgrad);
}

void TDiffMethoden::t_Verteilungsterm(int freiheitsgrad, long double mittelwert, long double empAbweichung,
                                      std::string& dichte) const
{
    dichte = tDichteTerm(freiheitsgrad, mittelwert, empAbweichung);
}

// Parses s into the caller's tree and returns the text of the tree as built, without simplifying
// it. Unlike aufbauen it reports nothing through melden and sets no simplifier switches, so a
// caller notices a failed parse by the empty return value.
std::string TDiffMethoden::erzeugen(const std::string& s, const std::string& funktionsvariable,
                                    std::unique_ptr<TIntTermTree>& tree, TImage* bild) const
{
    // The old tree is destroyed before the new one is constructed, so pointers into it are invalid
    // from here on, even if the new text does not parse.
    tree.reset();
    tree = std::make_unique<TIntTermTree>(s, funktionsvariable, nullptr, bild);
    tree->build();
    // On an error the new tree stays with the caller, who can still read its error text; only the
    // returned string is empty.
    if (!tree->getErrorText().empty())
        return {};
    return tree->gettermstring(TZahlDarstellung::alsDezimalZahl);
}
