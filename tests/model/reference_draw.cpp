/*
 * Draws problems from reference groups the object holds by reference, so the groups must outlive
 * it. Draw picks a group, then an index, from the random source; under kAllowed that first draw
 * stands. Otherwise the (group, index) pairs in used_ decide: a new pair is kept, and a used one
 * is redrawn from the groups that still have an unused problem. When no group has one, used_
 * starts again holding only the first draw. StartSet clears used_ only for kWithinSet, so any
 * other scope carries it from set to set.
 */
#include "reference_draw.h"

namespace dudedur::testing {

void ReferenceDraws::StartSet() {
    if (scope_ == RepeatScope::kWithinSet) used_.clear();
}

int32_t ReferenceDraws::GroupSize(int32_t group) const {
    return static_cast<int32_t>(groups_[static_cast<size_t>(group)].problems.size());
}

Dudedur::Drawn ReferenceDraws::At(int32_t group, int32_t index) const {
    return {groups_[static_cast<size_t>(group)].problems[static_cast<size_t>(index)], group, index};
}

Dudedur::Drawn ReferenceDraws::Draw(RandomSource& random) {
    const int32_t group = random.InRange(0, static_cast<int32_t>(groups_.size()) - 1);
    const Dudedur::Drawn first = At(group, random.InRange(0, GroupSize(group) - 1));
    if (scope_ == RepeatScope::kAllowed) return first;
    if (used_.insert({first.group, first.index}).second) return first;

    std::vector<int32_t> open;  // the groups with a problem not used yet
    for (int32_t g = 0; g < static_cast<int32_t>(groups_.size()); ++g) {
        for (int32_t i = 0; i < GroupSize(g); ++i) {
            if (!used_.contains({g, i})) {
                open.push_back(g);
                break;
            }
        }
    }
    // Every problem is used, so the restart keeps the first draw and used_ holds just that one
    // pair.
    if (open.empty()) {
        ++restarts_;
        used_ = {{first.group, first.index}};
        return first;
    }
    // Every open group still has an unused index, so this loop ends once the random source hits
    // one; an open group never yields an empty draw, however many used indices it also holds.
    while (true) {
        const int32_t g =
            open[static_cast<size_t>(random.InRange(0, static_cast<int32_t>(open.size()) - 1))];
        const int32_t i = random.InRange(0, GroupSize(g) - 1);
        if (used_.insert({g, i}).second) return At(g, i);
    }
}

}  // namespace dudedur::testing
