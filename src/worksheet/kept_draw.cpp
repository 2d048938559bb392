/*
 * Decides whether a new sheet definition would redraw the same first-version exercises as an old
 * one, by comparing only what the draw reads.
 */
#include "worksheet/kept_draw.h"

#include <algorithm>

namespace dudedur {
namespace {

bool DrawsAlike(const SheetPart& before, const SheetPart& after) {
    return before.generation == after.generation && before.form == after.form &&
           before.problems == after.problems;
}

}  // namespace

bool DrawKeepsExercises(const SheetDefinition& before, const SheetDefinition& after,
                        const SheetDraw& draw) {
    // This two-range std::equal returns false when the part counts differ as well as when any part
    // differs.
    if (!std::equal(before.parts.begin(), before.parts.end(), after.parts.begin(),
                    after.parts.end(), DrawsAlike)) {
        return false;
    }
    if (before.print.repeats != after.print.repeats) return false;
    // A change in set count is tolerated only when nothing was redrawn.
    return before.print.setCount == after.print.setCount || draw.redraws.empty();
}

}  // namespace dudedur
