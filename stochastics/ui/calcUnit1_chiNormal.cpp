// The normality tests of tab Stochastik II: the chi-square statistic of
// data divided into classes, the histogram with the tested density, the
// graphical test on probability paper and the empty paper. Not built yet:
// each answers that the test is not available.

#include "stochastics/ui/calcUnit1_statistik.h"

#include "core/Utils.h"
#include "stochastics/ui/statistikTab.h"

namespace {

const char* const nichtVerfuegbar = "Dieser Test ist noch nicht verfügbar";

} // namespace

bool TCalculator1Statistik::chiNormalTestGroesse(TStatistikTab& /*tab*/, long double& /*test*/, int& /*grad*/)
{
    meldung(nichtVerfuegbar);
    return false;
}

void TCalculator1Statistik::zeichneChiNormalHistogramm(TStatistikTab& /*tab*/)
{
}

bool TCalculator1Statistik::normalVerteilungGraphischTesten(TStatistikTab& /*tab*/)
{
    meldung(nichtVerfuegbar);
    return false;
}

void TCalculator1Statistik::zeichneTestNormalGraphisch(TStatistikTab& tab)
{
    normalVerteilungGraphischTesten(tab);
}

void TCalculator1Statistik::zeichneWrPapier(TStatistikTab& /*tab*/)
{
    meldung(nichtVerfuegbar);
}
