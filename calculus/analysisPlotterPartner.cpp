#include "calculus/analysisPlotterPartner.h"

#include "calculus/diffUnit.h"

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

std::string TAnalysisPlotterPartner::numerischeIntegrationZeichnen(TDiffTermTree& tree,
                                                                   const TIntervall& intervall,
                                                                   TColor farbe)
{
    return naechster != nullptr ? naechster->numerischeIntegrationZeichnen(tree, intervall, farbe)
                                : TPlotterPartner::numerischeIntegrationZeichnen(tree, intervall,
                                                                                 farbe);
}

bool TAnalysisPlotterPartner::bezierKurveZeichnen(TDrawTermtree& ansicht, TListe& punkte,
                                                  TColor farbe)
{
    return naechster != nullptr ? naechster->bezierKurveZeichnen(ansicht, punkte, farbe)
                                : TPlotterPartner::bezierKurveZeichnen(ansicht, punkte, farbe);
}

void TAnalysisPlotterPartner::elementZeichnen(TDrawTermtree& ansicht, TBase& element)
{
    if (naechster != nullptr)
        naechster->elementZeichnen(ansicht, element);
    else
        TPlotterPartner::elementZeichnen(ansicht, element);
}

bool TAnalysisPlotterPartner::elementFarbe(const TBase& element, TColor& farbe)
{
    return naechster != nullptr ? naechster->elementFarbe(element, farbe)
                                : TPlotterPartner::elementFarbe(element, farbe);
}
