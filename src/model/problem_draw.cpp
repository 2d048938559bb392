/*
 * Remembers each drawn (group, index) pair so that RepeatGuard can draw again when a catalogue
 * problem was already used in its scope. Each pair is packed into one 64-bit key for the set. A
 * per-group count shows which groups still have an unused problem, and Draw resizes that count to
 * the catalogue's group count before reading it.
 */
#include "model/problem_draw.h"

#include "model/random.h"

namespace dudedur {
namespace {

uint64_t Key(int32_t group, int32_t index) {
    // The group goes in the high 32 bits and the index in the low: group 2, index 5 gives 2·2^32 +
    // 5. The uint32_t casts stop a negative value from sign-extending into the other half.
    return (uint64_t{static_cast<uint32_t>(group)} << 32) | static_cast<uint32_t>(index);
}

}  // namespace

void RepeatGuard::Reset() {
    used_.clear();
    usedInGroup_.clear();
}

void RepeatGuard::StartSet() {
    if (scope_ == RepeatScope::kWithinSet) Reset();
}

bool RepeatGuard::IsUsed(int32_t group, int32_t index) const {
    return used_.contains(Key(group, index));
}

void RepeatGuard::MarkUsed(int32_t group, int32_t index) {
    used_.insert(Key(group, index));
    ++usedInGroup_[group];
}

Dudedur::Drawn RepeatGuard::Draw(const Dudedur& catalogue, RandomSource& random) {
    Dudedur::Drawn drawn = catalogue.RandomProblem(random);
    if (scope_ == RepeatScope::kAllowed) return drawn;
    // resize keeps the counts already held and adds zeros, so a catalogue with more groups starts
    // the new ones at zero.
    usedInGroup_.resize(catalogue.GroupCount(), 0);
    if (!IsUsed(drawn.group, drawn.index)) {
        MarkUsed(drawn.group, drawn.index);
        return drawn;
    }

    std::vector<int32_t> open;  // the groups with an unused problem
    for (int32_t g = 0; g < catalogue.GroupCount(); ++g) {
        if (usedInGroup_[g] < catalogue.GroupSize(g)) open.push_back(g);
    }
    if (open.empty()) {
        Reset();
        // Reset emptied the counts as well, so they are sized again before MarkUsed indexes them.
        usedInGroup_.resize(catalogue.GroupCount(), 0);
        ++restarts_;
        MarkUsed(drawn.group, drawn.index);
        return drawn;
    }
    // Only open groups are picked, so every try can reach an unused problem and the loop ends.
    do {
        drawn.group = open[random.InRange(0, static_cast<int32_t>(open.size()) - 1)];
        drawn.index = random.InRange(0, catalogue.GroupSize(drawn.group) - 1);
    } while (IsUsed(drawn.group, drawn.index));
    // drawn.problem still holds the repeated first draw, so it is looked up again for the new
    // pair.
    drawn.problem = catalogue.ProblemAt(drawn.group, drawn.index);
    MarkUsed(drawn.group, drawn.index);
    return drawn;
}

}  // namespace dudedur
