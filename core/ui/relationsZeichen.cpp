/*
 * Scans a term for relation signs and stops at the first, so one call gives at most one message.
 */
#include "core/ui/relationsZeichen.h"

#include "core/Utils.h"
#include "platform/ui/labelededit.h"

#include <QString>

bool enthaeltRelationsZeichen(const QString& s, TLabeledEdit* labEdit)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar z = s[i];
        if (z != u'=' && z != u'<' && z != u'>')
            continue;
        const int stelle = static_cast<int>(i) + 1; // counted from 1
        meldung("Der Term darf nicht =,< oder > enthalten");
        if (labEdit != nullptr) {
            labEdit->edit()->setFocus();
            // For a sign at stelle 5 the selection starts at index 3 and covers indices 3 to 5.
            labEdit->edit()->setSelection(stelle < 3 ? 0 : stelle - 2, 3);
        }
        return true;
    }
    return false;
}
