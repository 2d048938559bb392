// The problem catalogue: every valid problem of the last sweep, filed in groups by operation
// pair. A worksheet's rows name the problems they show by their place in it (worksheet.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "model/dudedur_zadanie.h"
#include "model/random.h"

namespace dudedur {

// An operation pair: the first and the second operation of a problem (op1 is kOpNone for
// two-argument problems).
struct OperType {
    int32_t op1 = kOpNone;
    int32_t op2 = kOpAdd;

    friend bool operator==(const OperType&, const OperType&) = default;
};

// One group of the catalogue: an operation pair and its problems in the order they were added.
// A group is never empty: it is created with its first problem.
struct DudedurZadaniaOperacja {
    int32_t op1 = kOpNone;
    int32_t op2 = kOpAdd;
    std::vector<DudedurZadanie> problems;

    friend bool operator==(const DudedurZadaniaOperacja&, const DudedurZadaniaOperacja&);
};

class CatalogueIndex;

// The model object: the catalogue (`groups`, at most one per operation pair, in order of first
// insertion).
//
// Instead of its groups the catalogue may hold an index of the options' catalogue (see
// catalogue_index.h), which finds each problem when it is asked for and holds none: `groups` is
// then empty, and GroupCount, GroupPair, GroupSize, ProblemAt, ProblemCount, VisitProblems and
// RandomProblem answer as the filled catalogue would.
class Dudedur {
  public:
    std::vector<DudedurZadaniaOperacja> groups;

    // Removes every group and its problems, and the index.
    void ClearGroups() {
        groups.clear();
        index_.reset();
    }
    // Answers from the index from now on, in place of any groups, which are removed.
    void UseIndex(std::shared_ptr<const CatalogueIndex> index);
    // The index the catalogue answers from, or null when it holds its groups.
    const CatalogueIndex* Index() const { return index_.get(); }

    // Files a copy of the problem in the group of its (op1, op2), creating the group at the end
    // when there is none yet. Returns the group's index. Forgets an index first.
    int32_t AddProblem(const DudedurZadanie& problem);

    int32_t GroupCount() const {
        return index_ ? IndexedGroupCount() : static_cast<int32_t>(groups.size());
    }
    // The operation pair of a group; `group` must be below GroupCount().
    OperType GroupPair(int32_t group) const;
    // The number of problems of a group; `group` must be below GroupCount().
    int32_t GroupSize(int32_t group) const {
        return index_ ? IndexedGroupSize(group)
                      : static_cast<int32_t>(groups[group].problems.size());
    }
    // A copy of a problem; both indexes must be valid.
    DudedurZadanie ProblemAt(int32_t group, int32_t index) const {
        return index_ ? IndexedProblemAt(group, index) : groups[group].problems[index];
    }
    // The number of problems of all groups together.
    int64_t ProblemCount() const;
    // Calls `visit` with every problem of a group in order, in one or more consecutive runs.
    void VisitProblems(int32_t group,
                       const std::function<void(std::span<const DudedurZadanie>)>& visit) const;

    // A problem drawn from `random` (a group first, then a problem of that group) with its
    // indexes. Needs at least one group.
    struct Drawn {
        DudedurZadanie problem;
        int32_t group = 0;
        int32_t index = 0;
    };
    Drawn RandomProblem(RandomSource& random) const;

  private:
    int32_t IndexedGroupCount() const;
    int32_t IndexedGroupSize(int32_t group) const;
    DudedurZadanie IndexedProblemAt(int32_t group, int32_t index) const;

    // Shared, never changed: copies of the catalogue answer from the same index.
    std::shared_ptr<const CatalogueIndex> index_;
};

bool operator==(const DudedurZadanie& left, const DudedurZadanie& right);

}  // namespace dudedur
