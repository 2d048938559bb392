// The catalogue's draws written plainly over the reference sweep's groups: the oracle for the
// draws of a catalogue that answers from an index, with and without repeats.
#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "model/catalogue.h"
#include "model/problem_draw.h"
#include "model/random.h"
#include "reference_sweep.h"

namespace dudedur::testing {

class ReferenceDraws {
  public:
    ReferenceDraws(const std::vector<ReferenceGroup>& groups, RepeatScope scope)
        : groups_(groups), scope_(scope) {}

    // At the start of each set: a scope of the set forgets the problems it used.
    void StartSet();
    // A group from `random` with RandomInRange's weights, then a problem of the group. While the
    // scope forbids the problem drawn, it is drawn again from the groups with an unused problem;
    // when none is left the scope starts again and keeps the problem first drawn.
    Dudedur::Drawn Draw(RandomSource& random);
    // How many times the scope started again.
    int32_t Restarts() const { return restarts_; }

  private:
    Dudedur::Drawn At(int32_t group, int32_t index) const;
    int32_t GroupSize(int32_t group) const;

    const std::vector<ReferenceGroup>& groups_;
    RepeatScope scope_;
    std::set<std::pair<int32_t, int32_t>> used_;  // (group, index)
    int32_t restarts_ = 0;
};

}  // namespace dudedur::testing
