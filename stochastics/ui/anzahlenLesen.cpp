/*
 * Checks the edits in list order and stops at the first failure, so counts before it may already
 * be overwritten when false comes back.
 */
#include "stochastics/ui/anzahlenLesen.h"

#include "core/Utils.h"
#include "platform/ui/spinedit.h"
#include "stochastics/diskreteAufgaben.h"

bool anzahlenLesen(std::initializer_list<TAnzahlEingabe> eingaben)
{
    for (const TAnzahlEingabe& e : eingaben) {
        if (e.edit->textIstGanzeZahl(*e.wert))
            continue;
        meldung(anzahlFehler(e.name, e.edit->minValue(), e.edit->maxValue()));
        e.edit->setFocus();
        return false;
    }
    return true;
}
