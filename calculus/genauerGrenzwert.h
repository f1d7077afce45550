#pragma once

// Limits decided on values computed with many digits. The term is evaluated
// with about 250 significant digits at arguments that approach the point
// (a + 10^(-4), a + 10^(-6), a + 10^(-9), ... from one side, or ±10^4,
// ±10^6, ... towards infinity), and every value again with about 120 digits;
// a value is used only where both agree, so that a difference that cancels
// (1 - cos(x) near 0, sqrt(x^2+1) - x far out) can never pass for a value.
// From the values so found:
// - they agree ever more closely: the limit is their last value, written
//   exactly when it is a fraction with a small denominator (1/2, not
//   0,4999999...), and 0 when they shrink to nothing compared to the first;
// - they approach a value like a power of the distance, but the term
//   cancels too much for two of them to agree to 25 digits: the limit is
//   extrapolated from the last three values and checked on the three
//   before;
// - they grow in amount without bound, monotonically with steps that do not
//   shrink (or overflow): plus or minus infinity;
// - they keep jumping up and down without settling: no limit;
// - anything else (too few values, no clear pattern): undecided, and the
//   caller says so instead of guessing.

#include "calculus/diffUnit.h"

#include <gmpxx.h>

#include <cstdint>
#include <optional>
#include <string>

class TTermTree;
class TBinTreeNode;

struct TGenauerGrenzwert {
    // gExistiert, gExistiertNicht, gPlusUnendlich, gMinusUnendlich,
    // gNichtDefiniert (no value near the point on this side) or
    // gnichtbestimmt (undecided).
    TGrenzWertArt art = TGrenzWertArt::gnichtbestimmt;
    // The limit rounded once to 80 bits (gExistiert).
    long double wert = 0;
    // The limit is the fraction zaehler/nenner (nenner >= 1).
    bool rational = false;
    // How the limit was found: the last values agree on it, or it was
    // extrapolated from the last values, which approach it like a power of
    // the distance or slowly like a power of the logarithm's reciprocal.
    enum class THerkunft { uebereinstimmend, imAbstand, langsam };
    THerkunft herkunft = THerkunft::uebereinstimmend;
    std::int64_t zaehler = 0;
    std::int64_t nenner = 1;
    // How many of the values were usable, and the last distance (as the
    // power of ten) or argument that was used.
    int werte = 0;
    int letzterExponent = 0;

    // The limit as text: the fraction ("1/2", "-3") or the value with the
    // program's number writer.
    std::string text() const;
};

namespace genauerGrenzwert {

// Where the variable goes: a point from the left or right, or an infinity.
enum class TZiel { links, rechts, plusUnendlich, minusUnendlich };

// The limit of the subtree b of t (the whole term when b is nullptr) in the
// function variable; every variable node stands for it. exakt: the point's
// exact value where it was typed as a number or a fraction (0,1 is then
// one tenth, and so are the term's 0,1).
TGenauerGrenzwert bestimmen(const TTermTree& t, const TBinTreeNode* b, TZiel ziel,
                            long double stelle = 0, const std::optional<mpq_class>& exakt = {});

// The indeterminate form of the term at the target ("0/0", "∞/∞", "0·∞",
// "∞-∞", "1^∞", "0^0", "∞^0"), decided on its top operation's operands;
// empty when the term's top is no such form.
std::string unbestimmteForm(const TTermTree& t, TZiel ziel, long double stelle = 0,
                            const std::optional<mpq_class>& exakt = {});

} // namespace genauerGrenzwert
