// Tab Stochastik II: the set-ups of the normality tests (with the
// chi-square test and on probability paper) and of the empty probability
// paper. Not built yet: each shows the task's title and its buttons only.

#include "stochastics/ui/statistikTab.h"

#include <QPushButton>

void TStatistikTab::chiNormalTestAktivieren()
{
}

void TStatistikTab::normalTestGraphischAktivieren()
{
}

void TStatistikTab::wrPapierAktivieren()
{
}
