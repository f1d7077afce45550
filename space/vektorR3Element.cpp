/*
 * Clones a list point on the heap and compares two, where dynamic_cast turns null or another class
 * into 2.
 */
#include "space/vektorR3Element.h"

TVektorR3Class* TVektorR3Class::copy() const
{
    return new TVektorR3Class(vektorR3);
}

int TVektorR3Class::compare(const TBase* tb) const
{
    const auto* anderer = dynamic_cast<const TVektorR3Class*>(tb);
    if (anderer == nullptr || !(anderer->vektorR3 == vektorR3))
        return 2;
    return 0;
}
