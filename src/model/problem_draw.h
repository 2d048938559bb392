// Repeats of problems ("Powtórzenia zadań"): drawing catalogue problems so that none comes up
// twice within a set or within the worksheet.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "model/catalogue.h"
#include "model/random.h"

namespace dudedur {

enum class RepeatScope : uint8_t {
    kAllowed,      // "dozwolone": every draw as Dudedur::RandomProblem
    kWithinSet,    // "bez powtórzeń w zestawie"
    kWithinSheet,  // "bez powtórzeń w arkuszu"
};

// Draws problems and remembers those used in its scope. A draw is made as RandomProblem makes
// it; when that problem was already used, it is drawn again from the groups that still have an
// unused problem (a group first, then a problem of the group), until an unused one comes up. Only
// when every problem of the catalogue has been used does the scope start again, and the problem
// drawn first may then repeat.
//
// Remembers only the problems drawn since the last Reset, never the catalogue's size.
class RepeatGuard {
  public:
    explicit RepeatGuard(RepeatScope scope = RepeatScope::kAllowed) : scope_(scope) {}

    // Forgets every used problem: at the start of a worksheet, and whenever the catalogue
    // changes.
    void Reset();
    // Forgets every used problem when the scope is a set; for the start of each set.
    void StartSet();

    // A problem of the catalogue, which needs at least one group, drawn from `random`. With
    // kAllowed, exactly catalogue.RandomProblem(random).
    Dudedur::Drawn Draw(const Dudedur& catalogue, RandomSource& random);

    // How many times the scope ran out of unused problems and started again; Reset keeps it.
    int32_t Restarts() const { return restarts_; }
    bool RanOut() const { return restarts_ > 0; }

  private:
    bool IsUsed(int32_t group, int32_t index) const;
    void MarkUsed(int32_t group, int32_t index);

    RepeatScope scope_;
    std::unordered_set<uint64_t> used_;  // (group, index) packed in one number
    std::vector<int32_t> usedInGroup_;   // how many problems of each group are used
    int32_t restarts_ = 0;
};

}  // namespace dudedur
