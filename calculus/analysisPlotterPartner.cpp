/*
 * Answers the plotter's requests by calling the analysis object and translating its state into the
 * plotter's types. The demonstration steps rely on trees that the analysis object prepared earlier
 * and do nothing while these are missing; otherwise the plotter's view is handed to the tree
 * before anything is drawn. The numeric rules need the derived integral object and fall back to
 * the next partner without it. For the normal distribution, normalDichte has to build the tree
 * before dichteZeichnen can draw it.
 */
#include "calculus/analysisPlotterPartner.h"

#include "calculus/analysisUnit.h"
#include "calculus/diffUnit.h"
#include "symbolic/Inttermclss.h"

#include <algorithm>
#include <string>
#include <vector>

std::unique_ptr<TSortListe> TAnalysisPlotterPartner::definitionsLuecken(TDiffTermTree& tree)
{
    auto luecken = analysis.definitionsLueckenAlgebraisch(tree, TDiffMethoden::lueckenBruchSchritte);
    if (luecken->empty())
        return nullptr;
    auto stellen = std::make_unique<TSortListe>();
    // Each gap is reduced to its position: the new list gets TExtended objects of its own and
    // shares nothing with the TLuecke list.
    for (int i = 0; i < luecken->count(); ++i)
        stellen->insert(new TExtended(static_cast<const TLuecke*>(luecken->getElemN(i))->wert));
    return stellen;
}

TAnpassenAnzeige TAnalysisPlotterPartner::anpassenAnzeige() const
{
    // Tested before the task, so the switch below can query the display without a null check.
    if (analysis.anzeige == nullptr || !analysis.anzeige->seiteSichtbar())
        return TAnpassenAnzeige::andereSeite;
    using B = TBerechnungAnalysis;
    switch (analysis.berechnungAnalysis) {
    case B::berechnePlotterschar: return TAnpassenAnzeige::schar;
    case B::berechneKurveAnpassen: return TAnpassenAnzeige::scharMitKorrelation;
    case B::berechnePlotterWertepaare:
        // For value pairs the task alone does not decide; the panel appears only when the family
        // function is ticked.
        return analysis.anzeige->angekreuzt("RadioButtonScharFunktionWertepaare")
                   ? TAnpassenAnzeige::scharMitKorrelation
                   : TAnpassenAnzeige::aus;
    default: return TAnpassenAnzeige::aus;
    }
}

std::vector<TParameter> TAnalysisPlotterPartner::scharParameter() const
{
    // The clamp keeps the range inside the array whatever anzParameter says; a count of 0 gives an
    // empty list.
    const int n = std::clamp(analysis.anzParameter, 0, static_cast<int>(analysis.parameterArray.size()));
    return {analysis.parameterArray.begin(), analysis.parameterArray.begin() + n};
}

// nummer counts from 0 in the order of scharParameter. That method hands out copies, so a new
// value reaches the analysis object only through this call.
void TAnalysisPlotterPartner::scharWertSetzen(TPlotterGraphen& p, int nummer, long double wert)
{
    // A number out of range or a missing family tree leaves both the parameter and the picture
    // unchanged.
    if (nummer < 0 || nummer >= analysis.anzParameter || analysis.scharTermtree == nullptr)
        return;
    // Stored before the drawing call, which receives no value of its own and relies on the one
    // kept in the analysis object.
    analysis.parameterArray[static_cast<std::size_t>(nummer)].aktuellerWert = wert;
    p.ansichtUebertragen(*analysis.scharTermtree);
    analysis.zeichneScharKurve(p);
}

void TAnalysisPlotterPartner::newtonWeiter(TPlotterGraphen& p)
{
    // Without a prepared Newton demonstration there is no step to draw.
    if (analysis.newtonDemoTermTree == nullptr)
        return;
    p.ansichtUebertragen(*analysis.newtonDemoTermTree);
    analysis.zeichneNewtonDemoSchritt(p);
}

// Returns true only when the secant was computed and drawn; the new ordinate for the plotter comes
// back in y.
bool TAnalysisPlotterPartner::sekanteVerschieben(TPlotterGraphen& p, long double fest, long double x,
                                                 long double& y)
{
    if (analysis.sekantenTermTree == nullptr)
        return false;
    long double y1 = 0;
    bool moeglich = false;
    // y1 is filled only because the call demands it and is not passed on; y goes straight to the
    // caller.
    analysis.sekantenSchritt(fest, x, analysis.sekantenFarbe, y1, y, moeglich);
    // Leaves before the first drawing call, so an impossible position keeps the previous picture.
    if (!moeglich)
        return false;
    p.ansichtUebertragen(*analysis.sekantenTermTree);
    analysis.funktionsTermZeichnen(p, *analysis.sekantenTermTree, true, &analysis.punktListe,
                                   TAlgorithmenArt::sekanteZiehen);
    // The plotter's list receives a copy, so the analysis object keeps its sekantenListe for the
    // next drag.
    p.graphListe.insertLast(analysis.sekantenListe.copy());
    // Comes after the insertion, so that the redraw includes the new secant.
    p.graphenListeZeichnen(false);
    return true;
}

// ---- the integral pictures ----------------------------------------------------------------------
// The numeric rules belong to the integral calculus object; a plain
// analysis object leaves them to the plotter's defaults.

long double TAnalysisPlotterPartner::integrationDurchSehnenTrapeze(TTermTree& t, long double a, long double b, int n,
                                                                   bool flaechenBerechnung, std::string& fehlerText)
{
    // The reference is of the base type TDiffMethoden, so the cast finds out at run time whether
    // the integral object stands behind it. The other three numeric rules choose in the same way.
    if (auto* m = dynamic_cast<TAnalysisMethoden*>(&analysis))
        return m->integrationDurchSehnenTrapeze(t, a, b, n, flaechenBerechnung, fehlerText);
    return TPlotterPartnerKette::integrationDurchSehnenTrapeze(t, a, b, n, flaechenBerechnung, fehlerText);
}

long double TAnalysisPlotterPartner::integrationDurchRechtecke(TTermTree& t, TRechteckArt rechteckArt, long double a,
                                                               long double b, int n, bool flaechenBerechnung,
                                                               std::string& fehlertext)
{
    if (auto* m = dynamic_cast<TAnalysisMethoden*>(&analysis))
        return m->integrationDurchRechtecke(t, rechteckArt, a, b, n, flaechenBerechnung, fehlertext);
    return TPlotterPartnerKette::integrationDurchRechtecke(t, rechteckArt, a, b, n, flaechenBerechnung, fehlertext);
}

long double TAnalysisPlotterPartner::integrationSimpson(TTermTree& t, long double a, long double b, int n,
                                                        bool flaechenBerechnung, std::string& fehlerText)
{
    if (auto* m = dynamic_cast<TAnalysisMethoden*>(&analysis))
        return m->integrationSimpson(t, a, b, n, flaechenBerechnung, fehlerText);
    return TPlotterPartnerKette::integrationSimpson(t, a, b, n, flaechenBerechnung, fehlerText);
}

long double TAnalysisPlotterPartner::bogenlaengeNumerisch(TTermTree& t, long double a, long double b, int n,
                                                          std::string& fehlerText)
{
    if (auto* m = dynamic_cast<TAnalysisMethoden*>(&analysis))
        return m->bogenlaengeNumerisch(t, a, b, n, fehlerText);
    return TPlotterPartnerKette::bogenlaengeNumerisch(t, a, b, n, fehlerText);
}

std::unique_ptr<TDiffTermTree> TAnalysisPlotterPartner::differenzTermTree(const TDiffTermTree& t1,
                                                                          const TDiffTermTree& t2)
{
    return analysis.differenzTermTree(t1, t2);
}

// An empty result means that no gap lies in the interval; otherwise the text names the reason.
std::string TAnalysisPlotterPartner::lueckeImIntervall(TDiffTermTree& t, long double a, long double b)
{
    std::vector<std::string> meldungen;
    std::vector<std::string>* const vorher = analysis.meldungenSammeln;
    // While this pointer is set, the messages of the gap test collect in the local vector.
    analysis.meldungenSammeln = &meldungen;
    long double stelle = 0;
    // The bounds may come in either order, as the test receives the smaller one first.
    const bool luecke = analysis.lueckeLiegtImIntervall(t, std::min(a, b), std::max(a, b), stelle);
    // Must be put back before the method returns, because the pointer would otherwise outlive the
    // local vector.
    analysis.meldungenSammeln = vorher;
    if (!luecke)
        return {};
    // The last message collected is used; the fixed sentence covers a gap that was found without a
    // message.
    return meldungen.empty() ? "Im Intervall liegt eine Definitionslücke des Funktionsterms" : meldungen.back();
}

std::string TAnalysisPlotterPartner::parabel(const TVektorR2& p1, const TVektorR2& p2, const TVektorR2& p3)
{
    return TDiffMethoden::parabel(p1, p2, p3);
}

std::string TAnalysisPlotterPartner::geradenGleichung(const std::string& variable, long double steigung,
                                                      long double abschnitt)
{
    return analysis.geradenGleichung(variable, steigung, abschnitt);
}

int TAnalysisPlotterPartner::anzNumerischeIntervalle() const
{
    return analysis.anzNumerischeIntervalle;
}

void TAnalysisPlotterPartner::anzNumerischeIntervalleSetzen(int n)
{
    analysis.anzNumerischeIntervalle = n;
}

long double TAnalysisPlotterPartner::naeherungsWert() const
{
    const auto* m = dynamic_cast<const TAnalysisMethoden*>(&analysis);
    // 0 therefore means either a stored zero or an analysis object without integral calculus.
    return m != nullptr ? m->naeherungsWert : 0;
}

void TAnalysisPlotterPartner::naeherungsWertSetzen(long double w)
{
    // With a plain analysis object the value is dropped silently, and naeherungsWert goes on
    // answering 0.
    if (auto* m = dynamic_cast<TAnalysisMethoden*>(&analysis))
        m->naeherungsWert = w;
}

TNumerikAufgabe TAnalysisPlotterPartner::numerikAufgabe() const
{
    using B = TBerechnungAnalysis;
    switch (analysis.berechnungAnalysis) {
    case B::berechneBestimmtesIntegralNumerisch: return TNumerikAufgabe::bestimmtesIntegralNumerisch;
    case B::berechneIntegralAbschnitteNumerisch: return TNumerikAufgabe::integralAbschnitteNumerisch;
    case B::berechneRechteGrenzeNumerisch: return TNumerikAufgabe::rechteGrenzeNumerisch;
    case B::berechneLinkeGrenzeNumerisch: return TNumerikAufgabe::linkeGrenzeNumerisch;
    // Every task outside the four numeric integral tasks is reported as andere.
    default: return TNumerikAufgabe::andere;
    }
}

// ---- the normal distribution ---------------------------------------------------------------------

TDiffTermTree* TAnalysisPlotterPartner::normalDichte(long double sigma, long double mu)
{
    std::string dichte;
    // The order of the arguments changes here: this method takes sigma first, the term builder mu
    // first.
    analysis.normalVerteilungsTerm(mu, sigma, dichte);
    // The density is built in funktionsTermtree, the same tree the analysis object uses for its
    // function. An empty text from erzeugen counts as failure.
    if (analysis.erzeugen(dichte, "x", analysis.funktionsTermtree, nullptr).empty())
        return nullptr;
    // The analysis object keeps ownership, so the pointer is good only until funktionsTermtree is
    // replaced.
    return analysis.funktionsTermtree.get();
}

void TAnalysisPlotterPartner::dichteZeichnen(TPlotterGraphen& p, TAlgorithmenArt art, bool mitGrenzen, long double l,
                                             long double r, TListe& punkte)
{
    // Draws whatever tree funktionsTermtree holds, so normalDichte must have succeeded beforehand.
    if (analysis.funktionsTermtree == nullptr)
        return;
    // The density is drawn for the stochastics tab: the analysis tab's
    // function variable does not apply.
    const bool merke = analysis.tabAktiv;
    analysis.tabAktiv = false;
    // l and r matter only in this branch; without bounds they are ignored.
    if (mitGrenzen)
        analysis.funktionsTermZeichnenMitGrenzen(p, *analysis.funktionsTermtree, true, l, r, punkte, TIntervall{},
                                                 art);
    else
        analysis.funktionsTermZeichnen(p, *analysis.funktionsTermtree, true, &punkte, art);
    // Restores the saved value and not simply true, since the tab may have been inactive before.
    analysis.tabAktiv = merke;
}
