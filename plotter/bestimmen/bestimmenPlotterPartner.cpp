#include "plotter/bestimmen/bestimmenPlotterPartner.h"

#include "platform/services.h"

bool TBestimmenPlotterPartner::bezierKurveZeichnen(TDrawTermtree& ansicht, TListe& punkte, TColor farbe)
{
    (void)ansicht;
    return plotter != nullptr && bestimmenKurven::bezierKurveZeichnen(*plotter, punkte, farbe);
}

bool TBestimmenPlotterPartner::klothoideZeichnen(TDrawTermtree& ansicht, const TKlothoide& kl)
{
    (void)ansicht;
    return plotter != nullptr && bestimmenKurven::klothoideZeichnen(*plotter, kl, kleeblatt);
}

void TBestimmenPlotterPartner::spiraleZeichnen(TDrawTermtree& ansicht, const TSpirale& s, bool log)
{
    // While the demonstration runs, every degree waits 5 ms and lets the
    // window show the growing spiral; its button ends the waiting.
    const auto pause = [this] {
        if (demo)
            dienste().pausieren(5);
    };
    if (log)
        bestimmenKurven::logSpiraleZeichnen(ansicht, s, pause);
    else
        bestimmenKurven::archimedesSpiraleZeichnen(ansicht, s, pause);
}
