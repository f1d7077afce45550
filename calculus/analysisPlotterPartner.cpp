#include "calculus/analysisPlotterPartner.h"

#include "calculus/diffUnit.h"
#include "symbolic/Inttermclss.h"

#include <algorithm>

std::unique_ptr<TSortListe> TAnalysisPlotterPartner::definitionsLuecken(TDiffTermTree& tree)
{
    auto luecken = analysis.definitionsLueckenAlgebraisch(tree);
    if (luecken->empty())
        return nullptr;
    auto stellen = std::make_unique<TSortListe>();
    for (int i = 0; i < luecken->count(); ++i)
        stellen->insert(new TExtended(static_cast<const TLuecke*>(luecken->getElemN(i))->wert));
    return stellen;
}

TAnpassenAnzeige TAnalysisPlotterPartner::anpassenAnzeige() const
{
    if (analysis.anzeige == nullptr || !analysis.anzeige->seiteSichtbar())
        return TAnpassenAnzeige::andereSeite;
    using B = TBerechnungAnalysis;
    switch (analysis.berechnungAnalysis) {
    case B::berechnePlotterschar: return TAnpassenAnzeige::schar;
    case B::berechneKurveAnpassen: return TAnpassenAnzeige::scharMitKorrelation;
    case B::berechnePlotterWertepaare:
        return analysis.anzeige->angekreuzt("RadioButtonScharFunktionWertepaare")
                   ? TAnpassenAnzeige::scharMitKorrelation
                   : TAnpassenAnzeige::aus;
    default: return TAnpassenAnzeige::aus;
    }
}

std::vector<TParameter> TAnalysisPlotterPartner::scharParameter() const
{
    const int n = std::clamp(analysis.anzParameter, 0, static_cast<int>(analysis.parameterArray.size()));
    return {analysis.parameterArray.begin(), analysis.parameterArray.begin() + n};
}

void TAnalysisPlotterPartner::scharWertSetzen(TPlotterGraphen& p, int nummer, long double wert)
{
    if (nummer < 0 || nummer >= analysis.anzParameter || analysis.scharTermtree == nullptr)
        return;
    analysis.parameterArray[static_cast<std::size_t>(nummer)].aktuellerWert = wert;
    p.ansichtUebertragen(*analysis.scharTermtree);
    analysis.zeichneScharKurve(p);
}

void TAnalysisPlotterPartner::newtonWeiter(TPlotterGraphen& p)
{
    if (analysis.newtonDemoTermTree == nullptr)
        return;
    p.ansichtUebertragen(*analysis.newtonDemoTermTree);
    analysis.zeichneNewtonDemoSchritt(p);
}

bool TAnalysisPlotterPartner::sekanteVerschieben(TPlotterGraphen& p, long double fest, long double x,
                                                 long double& y)
{
    if (analysis.sekantenTermTree == nullptr)
        return false;
    long double y1 = 0;
    bool moeglich = false;
    analysis.sekantenSchritt(fest, x, analysis.sekantenFarbe, y1, y, moeglich);
    if (!moeglich)
        return false;
    p.ansichtUebertragen(*analysis.sekantenTermTree);
    analysis.funktionsTermZeichnen(p, *analysis.sekantenTermTree, true, &analysis.punktListe,
                                   TAlgorithmenArt::sekanteZiehen);
    p.graphListe.insertLast(analysis.sekantenListe.copy());
    p.graphenListeZeichnen(false);
    return true;
}
