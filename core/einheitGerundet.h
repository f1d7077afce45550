#pragma once

// The tidy unit of a coordinate system, decided on the exact value of a
// unit length: 1, 2 or 5 times a power of ten by the rule of
// TDrawTermtree::aufzehnerPotenzGerundet, every comparison exact, so that
// a unit on a threshold (7,5 or 0,075 typed as the width of a window)
// falls to the lower step whatever its 80-bit neighbours would do.

#include <gmpxx.h>

// laenge rounded to its tidy value, the sign kept; 10^-6 for amounts of at
// most 10^-6 and for 0. The value is the 80-bit number the rule has always
// given (0,2 as 20/100, 0,001 as 10^5/10^8).
long double aufzehnerPotenzGerundetExakt(const mpq_class& laenge);
