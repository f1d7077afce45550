#pragma once

// The digits of a value that its data determine: a value known only to an
// uncertainty (the place it is taken at is known to a unit of its last
// place, or it is computed from logarithms) is shown rounded once to the
// digits that uncertainty leaves, not to the 15 the tab writes otherwise.

#include <gmpxx.h>

// v rounded once to the significant digits (at most 15, those the tab
// writes) whose half unit is no smaller than the uncertainty u of v; 0
// where |v| is no larger than u.
long double aufBestimmteStellen(const mpq_class& v, const mpq_class& u);

// The number of significant digits (1 to 15) aufBestimmteStellen keeps of
// a value whose first digit stands at 10^e, known to the uncertainty u > 0.
int bestimmteStellen(long e, long double u);
